/*
 * Writes small TMX maps to disk, loads them with the blocking and the background loaders, and
 * compares pixels or lit bounds with what the layer data asks for. layer() packs tile numbers,
 * layerWithData() wraps them in XML, and writeMap() adds the tilesets and returns the path that
 * drawMap() or a loader takes. Rows in a map file run from the top, while the checked points count
 * y from the bottom, so the first row covers y 20 to 40.
 */
#include "engine/gmap/MapView.h"
#include "engine/gmap/async_tmx/AsyncTiledMap.h"
#include "engine/load/AsyncNodeTMX.h"
#include "engine/util/Base64.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Viewpoint.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

namespace {

using std::string;
using namespace test;

string layerWithData(const string& attributes, const string& data) {
    return "<layer width='2' height='2' " + attributes + ">" + data + "</layer>";
}

string layer(const string& attributes, const std::array<std::uint32_t, 4>& gids) {
    string bytes;
    for (const std::uint32_t gid : gids)
        bytes += {char(gid), char(gid >> 8), char(gid >> 16), char(gid >> 24)};
    return layerWithData(attributes, "<data encoding='base64'>" + util::base64::encode(bytes) + "</data>");
}

/// Two by two tiles of 20 points. Tile 1 is red, 2 green with a blue top left corner and a red top right one,
/// and 3, from a second tileset, blue.
string writeMap(const string& body, const string& orientation = "orthogonal") {
    writePng("first.png", 40, 20, [](int x, int y) {
        return Texel{x < 20 ? red : y >= 10 ? green : x < 30 ? blue : red};
    });
    writePng("sets/second.png", 20, 20, blue);
    writeFile("sets/second.tsx", "<tileset name='second' tilewidth='20' tileheight='20'>"
                                 "<image source='second.png' width='20' height='20'/></tileset>");
    return writeFile("map.tmx", "<map version='1.0' orientation='" + orientation +
                                    "' width='2' height='2' tilewidth='20' tileheight='20'>"
                                    "<tileset firstgid='1' name='first' tilewidth='20' tileheight='20'>"
                                    "<image source='first.png' width='40' height='20'/></tileset>"
                                    "<tileset firstgid='3' source='sets/second.tsx'/>" +
                                    body + "</map>");
}

Picture drawMap(const string& file) {
    // Started on the first call and emptied on later ones, so a picture shows just the map asked
    // for.
    static rt::Node* scene = startScene();
    scene->removeChildren();
    scene->addChild(rt::create<rt::TileMap>(file));
    return drawScene();
}

TEST(TileMap, DrawsPackedLayers) {
    // Each string closes the data tag itself: it holds the compression attribute, the ">" and then
    // the packed bytes.
    for (const string data : {"compression='zlib'>eJxjZEAAJiAGAAAoAAQ=",
                              "compression='gzip'>H4sIAAAAAAACA2NkQAAmIAYATxLa6BAAAAA="}) {
        const Picture picture =
            drawMap(writeMap(layerWithData("", "<data encoding='base64' " + data + "</data>")));
        EXPECT_EQ(picture.at(10, 30), red);
        EXPECT_EQ(picture.at(30, 30), rt::black);
        EXPECT_EQ(picture.at(30, 5), green);
    }
}

TEST(TileMap, FlipsTiles) {
    constexpr rt::Vec2 topLeft{5, 15}, topRight{15, 15}, lowLeft{5, 5}, lowRight{15, 5};
    // Where the blue and the red corner end up, for the bits horizontal, vertical and diagonal.
    const std::pair<rt::Vec2, rt::Vec2> corners[] = {
        {topLeft, topRight}, {topLeft, lowLeft},   {lowLeft, lowRight}, {lowLeft, topLeft},
        {topRight, topLeft}, {topRight, lowRight}, {lowRight, lowLeft}, {lowRight, topRight}};
    for (std::uint32_t bits = 0; bits < 8; ++bits) {
        // The shift binds tighter than the or: 1 sets bit 29 (diagonal), 2 sets bit 30 (vertical)
        // and 4 sets bit 31 (horizontal). With bits = 5 the diagonal flip comes first and moves
        // red to the lower left, then the horizontal one carries blue to the top right and red to
        // the lower right, as in corners[5].
        const Picture picture = drawMap(writeMap(layer("", {0, 0, 2 | bits << 29, 0})));
        EXPECT_EQ(picture.at(corners[bits].first), blue) << bits;
        EXPECT_EQ(picture.at(corners[bits].second), red) << bits;
    }
}

TEST(TileMap, PlacesTilesByOrientation) {
    const string topRight = layer("", {0, 1, 0, 0});
    // The tile is in column 1 of row 0. Isometric cells step by half a tile both ways, which gives
    // (20, 10). Hexagonal columns are three quarters of a tile apart, 15, and the odd one hangs
    // half a tile lower, 20 - 10 = 10.
    EXPECT_EQ(drawMap(writeMap(topRight)).litBounds(), rt::Rect(20, 20, 20, 20));
    EXPECT_EQ(drawMap(writeMap(topRight, "isometric")).litBounds(), rt::Rect(20, 10, 20, 20));
    EXPECT_EQ(drawMap(writeMap(topRight, "hexagonal")).litBounds(), rt::Rect(15, 10, 20, 20));
}

TEST(TileMap, ReadsObjectsAndGivesTilesADepth) {
    std::string deep = layer("", {1, 0, 1, 0});
    deep.insert(deep.find("<data"), "<properties><property name='vertexz' value='automatic'/></properties>");
    const string file = writeMap(deep + "<objectgroup><object name='reef' x='5' y='10' width='8' height='4'>"
                                        "<polygon points='0,0 8,-2'/></object></objectgroup>");
    const rt::MapObject reef = rt::create<rt::TileMapInfo>(file)->objectGroups.at(0).objects.at(0);
    // TMX measures y from the top, so in a map 40 high the lower edge is 40 - 10 - 4 = 26. The
    // polygon points keep the sign they have in the file.
    EXPECT_EQ(reef.box, rt::Rect(5, 26, 8, 4));
    EXPECT_EQ(reef.points.at(1), rt::Vec2(8, -2));

    EXPECT_EQ(drawMap(file).litBounds(), rt::Rect(0, 0, 20, 40));
    const rt::Node* tiles = rt::create<rt::TileMap>(file)->children().at(0);
    EXPECT_EQ(rt::Viewpoint::of(*tiles->children().front()).vertexZ, -2);
    EXPECT_EQ(rt::Viewpoint::of(*tiles->children().back()).vertexZ, -1);
}

TEST(TileMap, RefusesMalformedFiles) {
    for (const string body :
         {"<oops", "<layer width='2' height='2'/>", "<tileset firstgid='9' source='none.tsx'/>",
          "<layer width='9' height='9'><data encoding='base64'>AAAAAA==</data></layer>",
          "<layer width='1' height='1'><data encoding='csv'>1</data></layer>",
          "<layer width='1' height='1'><data encoding='base64' compression='zlib'>AAAAAA==</data></layer>"}) {
        // Made anew for each body, so a line logged for an earlier one cannot satisfy the check.
        const LogCapture log;
        EXPECT_FALSE(rt::create<rt::TileMap>(writeMap(body))) << body;
        EXPECT_FALSE(log.lines.empty()) << body;
    }
}

TEST(AsyncNodeTMX, LoadsTheTilesetsBeforeBuildingTheMap) {
    rt::Node* scene = startScene();
    AsyncNodeTMX::loadFromFile(writeMap(layer("", {0, 0, 3, 0})), [scene](rt::Node* map, AsyncNode* loader) {
        EXPECT_EQ(loader->getImages().size(), 2u);
        scene->addChild(map);
    });
    // The callback must not run inside loadFromFile(); the map arrives during the frames run
    // below.
    EXPECT_TRUE(scene->children().empty());
    runFor(0.5f);
    EXPECT_EQ(drawScene().at(10, 10), blue);
}

TEST(MapCell, ShowsATileMapOrALayout) {
    rt::Node* scene = startScene();
    MapCell* cell = MapCell::create(nullptr);
    scene->addChild(cell);
    ASSERT_TRUE(cell->load(writeMap(layer("", {0, 0, 3, 0}))));
    runFor(0.5f);
    EXPECT_EQ(drawScene().at(10, 10), blue);

    // The layout takes the place of the map, so the point that was blue turns black.
    ASSERT_TRUE(cell->load(writeFile("cell.json", R"({"widgetTree": {"options": {"name": "island"}}})")));
    EXPECT_TRUE(cell->find("island"));
    EXPECT_EQ(drawScene().at(10, 10), rt::black);
}

TEST(AsyncTiledMap, ReplacesThePlaceholderOfWhatComesIntoView) {
    rt::Node* scene = startScene();
    // The hidden layer uses tile 3 all over. If it counted as in view, the first move would load
    // the second tileset and turn the upper right tile blue too early.
    const string file = writeMap(layer("visible='0'", {3, 3, 3, 3}) + layer("", {0, 0, 0, 0}) +
                                 layer("", {0, 0, 1, 0}) + layer("", {1, 0, 0, 0}) + layer("", {0, 3, 0, 0}));
    auto* map = AsyncTiledMap::create(file, writePng("blank.png", 2, 2));
    scene->addChild(map);
    EXPECT_EQ(drawScene().at(10, 10), rt::white);

    map->viewDidMovedTo({0, 0});
    runFrames(3);
    const Picture partly = drawScene();
    EXPECT_EQ(partly.at(10, 10), red);
    EXPECT_EQ(partly.at(10, 30), red) << "it shares the tileset";
    EXPECT_EQ(partly.at(30, 30), rt::white);

    const LogCapture log;
    // While the image is unreadable the placeholder stays, and the same move made again after the
    // file is mended has to try once more.
    writeFile("sets/second.png", "no image");
    map->viewDidMovedTo({-20, -20});
    runFrames(3);
    EXPECT_EQ(drawScene().at(30, 30), rt::white);

    writePng("sets/second.png", 20, 20, blue);
    map->viewDidMovedTo({-20, -20});
    runFrames(3);
    EXPECT_EQ(drawScene().at(30, 30), blue);
    // Once the last placeholder is replaced getMapInfo() is null, and the move after it has to get
    // along without the map info.
    EXPECT_FALSE(map->getMapInfo());
    map->viewDidMovedTo({0, 0});
}

} // namespace
