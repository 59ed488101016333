/*
 * Plays recorded draw lists through OpenGL ES and keeps track of which context is current. Both
 * drawing functions first prepare the list's textures, then hand play a surface, which clears it
 * and sends the batches in their recorded order, setting scissor, stencil, program, blending and
 * texture anew for each. Drawing to the screen also notes its size and number of batches, which
 * readScreen and lastDrawCalls report. Handles compare their context's number with the current
 * one, so names from a lost context read as 0.
 */
#include "runtime/render/Gpu.h"

#include "runtime/core/Log.h"
#include "runtime/render/DrawList.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace rt::gpu {
namespace {

// These must match the order of the fixed attributes in Program.cpp, which binds the names to
// these slots.
enum Slot : GLuint { PositionSlot = 0, ColorSlot = 1, TexCoordSlot = 2 };
constexpr GLuint allStencilBits = 0xff;

// Counts up and is never reset, so no two contexts share a number: a handle made in context 1
// stays at 0 when context 2 arrives.
int contextsSoFar = 0;
int currentContext = 0;
Size screenPixels;
int screenDrawCalls = 0;

const char* const maskFragmentShader = R"(
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_texCoord;

void main() {
    if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
    gl_FragColor = vec4(0.0);
})";

const char* const plainFragmentShader = R"(
varying vec4 v_fragmentColor;

void main() {
    gl_FragColor = v_fragmentColor;
})";

// The reference taken here is never given back, so the program lasts as long as the process. After
// a lost context it is built again at its next use.
Program& permanentProgram(const char* fragmentShader) {
    auto* program = new Program;
    program->retain();
    program->init(Program::standardVertexShader, fragmentShader);
    return *program;
}

Program& standardProgram() {
    static Program& program = permanentProgram(Program::standardFragmentShader);
    return program;
}

/// Sampling is most of a software renderer's work, and dimming layers cover the whole screen.
Program& plainProgram() {
    static Program& program = permanentProgram(plainFragmentShader);
    return program;
}

// One program serves every threshold, because the value is sent again at each use. At 0.5, an
// alpha of 127/255 is discarded and leaves the stencil alone, while 128/255 marks it.
Program& maskProgram(float threshold) {
    static Program& program = permanentProgram(maskFragmentShader);
    program.setUniform("u_threshold", threshold);
    return program;
}

/// Where a list is drawn.
struct Surface {
    Size pixels;
    Transform toPixels;

    // Pixels from 0 to the width become -1 to 1: at a width of 800, x = 400 gives 400 * 2 / 800 -
    // 1 = 0. toPixels is applied first.
    Transform toClip() const {
        return Transform{{2 / pixels.width, 0}, {0, 2 / pixels.height}, {-1, -1}} * toPixels;
    }
};

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

void applyScissor(const std::optional<Rect>& scissor, const Surface& surface) {
    setEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor) return;
    const Rect box = surface.toPixels(*scissor);
    // Rounds the edges and not the width, so that neighbouring boxes meet. From 10.4 to 20.6
    // becomes 10 to 21, and a box that begins at 20.6 begins at 21 too; a rounded width of 10
    // would leave a gap.
    glScissor(whole(box.x), whole(box.y), whole(box.maxX()) - whole(box.x), whole(box.maxY()) - whole(box.y));
}

// A clip is first written, then tested. With writtenBit 2 and value 2, the shape sets that bit
// wherever it is drawn and leaves bit 1 as it was; with testedBits 3 and value 3, later batches
// show only where both bits are set. The test must be on even for writing, as GL changes no
// stencil without it.
void applyStencil(const DrawList::Stencil& stencil) {
    const bool writing = stencil.writtenBit != 0;
    setEnabled(GL_STENCIL_TEST, writing || stencil.testedBits != 0);
    glStencilFunc(writing ? GL_ALWAYS : GL_EQUAL, stencil.value, stencil.testedBits);
    glStencilOp(GL_KEEP, GL_KEEP, writing ? GL_REPLACE : GL_KEEP);
    glStencilMask(stencil.writtenBit);
    glColorMask(!writing, !writing, !writing, !writing);
}

void applyProgram(const DrawList::Batch& batch, const Transform& toClip) {
    // A threshold of 1 or more means that the whole shape clips, whatever its alpha, so the
    // batch's own program will do.
    const bool testsAlpha = batch.stencil.writtenBit && batch.stencil.alphaThreshold < 1;
    Program* program = testsAlpha ? &maskProgram(batch.stencil.alphaThreshold) : batch.program.get();
    if (program && program->use(toClip)) return;
    (batch.texture == Texture::white() ? plainProgram() : standardProgram()).use(toClip);
}

void drawVertices(GLenum shape, const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return;
    const Vertex& first = vertices.front();
    glVertexAttribPointer(PositionSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(ColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(TexCoordSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glDrawArrays(shape, 0, static_cast<GLsizei>(vertices.size()));
}

void drawMesh(const Mesh& mesh) {
    const bool hasExtra = mesh.extra.size() == mesh.vertices.size();
    if (hasExtra) {
        glEnableVertexAttribArray(mesh.extraSlot);
        glVertexAttribPointer(mesh.extraSlot, 1, GL_FLOAT, GL_FALSE, 0, mesh.extra.data());
    }
    drawVertices(mesh.shape == Mesh::Shape::Strip ? GL_TRIANGLE_STRIP : GL_TRIANGLES, mesh.vertices);
    // Left on, the slot would make later draws read this mesh's numbers.
    if (hasExtra) glDisableVertexAttribArray(mesh.extraSlot);
}

void drawBatch(const DrawList::Batch& batch, const Surface& surface) {
    applyScissor(batch.scissor, surface);
    applyStencil(batch.stencil);
    applyProgram(batch, surface.toClip() * batch.meshToWorld);
    // Colours are premultiplied, so the source factor is one in both modes.
    glBlendFunc(GL_ONE, batch.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, batch.texture->glName());
    // Replaces the storage of the texture just bound with what the earlier batches have drawn, so
    // it must stand between the binding and the draw.
    if (const auto& copied = batch.screenCopy)
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, int(copied->width), int(copied->height), 0);

    if (batch.mesh)
        drawMesh(*batch.mesh);
    else
        drawVertices(GL_TRIANGLES, batch.triangles);
}

/// A texture may itself be drawn, which must be over before another target is bound.
void prepareTextures(const DrawList& list) {
    // Called for its effect alone. Were a texture first drawn in the middle of play, drawToTexture
    // would leave framebuffer 0 bound, and the rest of the outer list would land there.
    for (const DrawList::Batch& batch : list.batches) batch.texture->glName();
}

void play(const DrawList& list, const Surface& surface, float groundAlpha) {
    const bool clips =
        std::ranges::any_of(list.batches, [](const auto& b) { return b.stencil.writtenBit != 0; });
    glViewport(0, 0, whole(surface.pixels.width), whole(surface.pixels.height));
    // glClear obeys the scissor and both masks, which the last batch of an earlier list may have
    // left narrowed.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(allStencilBits);
    glClearColor(0, 0, 0, groundAlpha);
    glClear(GL_COLOR_BUFFER_BIT | (clips ? GL_STENCIL_BUFFER_BIT : 0));

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    for (const GLuint slot : {PositionSlot, ColorSlot, TexCoordSlot}) glEnableVertexAttribArray(slot);
    for (const DrawList::Batch& batch : list.batches) drawBatch(batch, surface);

    if (const GLenum error = glGetError()) log("OpenGL error 0x%04X while drawing", error);
}

} // namespace

void contextCreated() {
    currentContext = ++contextsSoFar;
}

void contextLost() {
    currentContext = 0;
}

bool hasContext() {
    return currentContext != 0;
}

unsigned takeError() {
    return hasContext() ? glGetError() : GL_NO_ERROR;
}

Handle::Handle(unsigned name) : name_(name), context_(currentContext) {}

unsigned Handle::name() const {
    return context_ == currentContext ? name_ : 0;
}

void drawToScreen(const DrawList& list, Size points, Size pixels) {
    if (!hasContext()) return;
    prepareTextures(list);
    const Vec2 scale = pixels.extent() / points.extent();
    play(list, {pixels, {{scale.x, 0}, {0, scale.y}}}, 1);
    screenPixels = pixels;
    screenDrawCalls = static_cast<int>(list.batches.size());
}

// Needs a current context and leaves framebuffer 0 bound, which drawToScreen relies on. The
// stencil buffer and framebuffer last for this one call; the texture stays the caller's.
void drawToTexture(const DrawList& list, unsigned texture, Size size) {
    prepareTextures(list);

    GLuint stencil = 0;
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, whole(size.width), whole(size.height));
    GLuint target = 0;
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    // Some drivers cannot have a stencil buffer alone. A picture without its clips is better than none.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);

    // Upside down, so that the top row comes first as in every other texture.
    play(list, {size, {{1, 0}, {0, -1}, {0, size.height}}}, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &stencil);
}

Image readScreen() {
    if (!hasContext()) return {};
    Image image(whole(screenPixels.width), whole(screenPixels.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());

    const int rowBytes = image.width * Image::bytesPerPixel;
    // GL gives the bottom row first. With 5 rows, 0 and 1 change places with 4 and 3, and row 2
    // stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(image.at(0, y), image.at(0, y) + rowBytes, image.at(0, image.height - 1 - y));
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += Image::bytesPerPixel)
        image.rgba[alpha] = 255;
    return image;
}

int lastDrawCalls() {
    return screenDrawCalls;
}

} // namespace rt::gpu
