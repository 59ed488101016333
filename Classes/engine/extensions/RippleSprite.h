#pragma once

#include "runtime/scene/Node.h"

#include <array>
#include <list>

namespace rt {
struct Mesh;
class Texture;
} // namespace rt

enum class RIPPLE_TYPE { Rubber = 0, Gel = 1, Water = 2 };
enum class RIPPLE_CHILD { Left = 0, Top = 1, Right = 2, Bottom = 3 };

struct _rippleData {
    bool parent = true; ///< False for a reflection.
    std::array<bool, 4> childCreated{};
    RIPPLE_TYPE rippleType = RIPPLE_TYPE::Water;
    rt::Vec2 center{0, 0};
    rt::Vec2 centerCoordinate{0, 0}; ///< In the texture.
    float radius = 400;              ///< At the end of its life.
    float strength = 0;
    float runTime = 0;
    float currentRadius = 0;
    float rippleCycle = 0.4f;
    float lifespan = 4;
};

/// A picture under water: rings spread from points of the screen and come back from its edges.
class RippleSprite final : public rt::Node {
public:
    /// The length of the array in shaders/ripple.vsh. Further ripples run unseen until there is room.
    static constexpr int maxShownRipples = 20;

    /// Null when the picture or the shaders are missing.
    static RippleSprite* rippleSpriteWithFile(const std::string& file);
    bool initWithFile(const std::string& file);

    void addRipple(rt::Vec2 point, RIPPLE_TYPE type, float strength);
    void addRippleChild(_rippleData& parent, RIPPLE_CHILD side);
    const std::list<_rippleData>& getRippleList() const { return ripples; }
    void update(float dt) override;

    /// Builds the mesh, one triangle strip for each row of quads. No setter does.
    void tesselate();

    rt::Texture* getTexture() const { return texture; }
    void setTexture(rt::Texture* value);
    int getQuadCountX() const { return quadCountX; }
    void setQuadCountX(int count) { quadCountX = count; }
    int getQuadCountY() const { return quadCountY; }
    void setQuadCountY(int count) { quadCountY = count; }
    int getVerticesPerStrip() const { return verticesPerStrip; }
    void setVerticesPerStrip(int count);
    int getBufferSize() const { return bufferSize; }
    void setBufferSize(int count) { bufferSize = count; }
    const std::vector<rt::Vec2>& getVertices() const { return vertices; }
    void setVertices(std::vector<rt::Vec2> points);
    const std::vector<rt::Vec2>& getTextureCoordinates() const { return textureCoordinates; }
    void setTextureCoordinates(std::vector<rt::Vec2> points);
    /// 1 on the border, which stays in place, and 0 inside.
    const std::vector<float>& getEdgeValues() const { return edgeValues; }

private:
    bool initShader();
    rt::Vec2 coordinateOf(rt::Vec2 point) const;
    void reflect(_rippleData& ripple);
    void uploadRipples();
    std::shared_ptr<const rt::Mesh> joinStrips() const;
    void draw(rt::Renderer& renderer, const rt::Transform& toWorld) override;

    rt::Ref<rt::Texture> texture;
    int quadCountX = 100;
    int quadCountY = 60;
    int verticesPerStrip = 0;
    int bufferSize = 0;
    std::vector<rt::Vec2> vertices;
    std::vector<rt::Vec2> textureCoordinates;
    std::vector<float> edgeValues;
    std::shared_ptr<const rt::Mesh> mesh; ///< Made from the three arrays when it is next drawn.
    std::list<_rippleData> ripples;
};
