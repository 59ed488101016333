#include "runtime/assets/Compression.h"
#include "runtime/assets/Files.h"
#include "runtime/assets/Image.h"
#include "runtime/assets/Plist.h"
#include "runtime/assets/Xml.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

namespace {

/// Blue, 12 by 7.
const std::string jpeg = *rt::decodeBase64(
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMU"
    "FRUVDA8XGBYUGBIUFRT/2wBDAQMEBAUEBQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQU"
    "FBQUFBQUFBT/wAARCAAHAAwDASIAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAn/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/8QA"
    "FQEBAQAAAAAAAAAAAAAAAAAABgn/xAAUEQEAAAAAAAAAAAAAAAAAAAAA/9oADAMBAAIRAxEAPwCe4CqYO//Z");

std::string png() {
    return test::readFile(test::writePng("source.png", 5, 3, test::red, 128));
}

struct Transcript final : rt::XmlListener {
    void startElement(const rt::XmlElement& element) override {
        said += "<" + element.name + element.attribute("id");
    }
    void text(const std::string& text) override { said += "'" + text + "'"; }
    void endElement(const rt::XmlElement&) override { said += ">"; }

    std::string said;
};

} // namespace

TEST(Image, IsToldByContentAndMeasuredBeforeDecoding) {
    const auto photo = rt::EncodedImage::read(test::writeFile("photo.png", jpeg));
    ASSERT_TRUE(photo);
    EXPECT_EQ(rt::Size(photo->width(), photo->height()), rt::Size(12, 7));
    const rt::Image pixels = photo->decode();
    const std::uint8_t* last = pixels.at(11, 6);
    EXPECT_TRUE(test::near({last[0], last[1], last[2]}, test::blue));
    EXPECT_EQ(last[3], 255);
    EXPECT_EQ(photo->decode(rt::EncodedImage::Alpha::Premultiplied).rgba, pixels.rgba);

    const auto drawing = rt::EncodedImage::read(test::writeFile("drawing.jpg", png()));
    ASSERT_TRUE(drawing);
    EXPECT_EQ(rt::Size(drawing->width(), drawing->height()), rt::Size(5, 3));
    const rt::Image straight = drawing->decode();
    const rt::Image premultiplied = drawing->decode(rt::EncodedImage::Alpha::Premultiplied);
    EXPECT_EQ(std::vector(straight.at(4, 2), straight.at(4, 2) + 4),
              (std::vector<std::uint8_t>{255, 0, 0, 128}));
    EXPECT_EQ(std::vector(premultiplied.at(4, 2), premultiplied.at(4, 2) + 4),
              (std::vector<std::uint8_t>{128, 0, 0, 128}));
}

TEST(Image, PremultipliesEveryAlphaAsTexturesHoldIt) {
    // Transparent pixels keep a colour in the file, which must not reach a texture; rounding is to nearest.
    const std::uint8_t expected[][4]{
        {0, 0, 0, 0}, {1, 0, 0, 1}, {100, 50, 4, 128}, {199, 100, 7, 254}, {200, 100, 7, 255}};
    const auto row = rt::EncodedImage::read(test::writePng("alphas.png", 5, 1, [&](int x, int) {
        return test::Texel{{200, 100, 7}, expected[x][3]};
    }));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->decode(rt::EncodedImage::Alpha::Premultiplied).rgba,
              std::vector<std::uint8_t>(&expected[0][0], &expected[0][0] + sizeof expected));
}

TEST(Image, EveryCutAndEveryDamagedPngIsRefusedByName) {
    test::LogCapture log;
    std::size_t tried = 0;
    for (const std::string& whole : {png(), jpeg})
        for (std::size_t length = 0; length < whole.size(); ++length, ++tried)
            EXPECT_FALSE(rt::EncodedImage::fromBytes(whole.substr(0, length), "cut.png")) << length;
    const std::string whole = png();
    for (std::size_t at = 0; at < whole.size(); ++at, ++tried) {
        std::string damaged = whole;
        damaged[at] ^= 0x40;
        EXPECT_FALSE(rt::EncodedImage::fromBytes(damaged, "damaged.png")) << at;
    }
    EXPECT_EQ(log.faults.size(), tried);
    EXPECT_TRUE(log.contains("cut.png"));
}

TEST(Image, ABadDownloadIsNoFault) {
    rt::files::setWritableDir(test::tempDir() + "data");
    test::LogCapture log;
    EXPECT_FALSE(rt::EncodedImage::read(test::writeFile("data/photo", "404 Not Found")));
    EXPECT_TRUE(log.contains("data/photo"));
    EXPECT_TRUE(log.faults.empty());
}

TEST(Image, OnlyScrambledFilesGoToTheUnscrambler) {
    const auto invert = [](std::string bytes) {
        for (char& byte : bytes) byte = static_cast<char>(~byte);
        return bytes;
    };
    rt::EncodedImage::setUnscrambler([&](const std::string&, std::string& bytes) { bytes = invert(bytes); });
    EXPECT_TRUE(rt::EncodedImage::read(test::writeFile("scrambled.png", invert(png()))));
    EXPECT_TRUE(rt::EncodedImage::read(test::writeFile("plain.png", png())));
    EXPECT_TRUE(rt::EncodedImage::read(test::writeFile("photo.png", jpeg)));
    rt::EncodedImage::setUnscrambler({});
}

TEST(Xml, TellsItsEventsInOrder) {
    const auto root =
        rt::parseXml("\xef\xbb\xbf<a id='1'>\n <b id='2'>x &amp; <![CDATA[<y>]]></b><c> </c><d/></a>", "");
    ASSERT_TRUE(root);
    Transcript transcript;
    rt::walkXml(*root, transcript);
    EXPECT_EQ(transcript.said, "<a1<b2'x & <y>'><c' '><d>>");
    EXPECT_EQ(root->child("b")->intAttribute("id"), 2);
    EXPECT_EQ(root->intAttribute("absent", 7), 7);
}

TEST(Xml, RefusesMalformedAndBottomlessDocuments) {
    std::string opening, closing;
    for (int i = 0; i < 100'000; ++i) opening += "<a>", closing += "</a>";
    for (const std::string& document : {std::string(), std::string("<a><b></a>"), opening + closing}) {
        test::LogCapture log;
        EXPECT_FALSE(rt::parseXml(document, "bad.xml"));
        EXPECT_TRUE(log.contains("bad.xml"));
    }
}

TEST(Plist, ReadsNestedValues) {
    const auto plist = rt::Plist::read(test::writeFile("a.plist", R"(<?xml version="1.0"?><plist><dict>
        <key>n</key><real>-1.5</real> <key>nan</key><real>nan</real> <key>on</key><true/> <key>off</key><false/>
        <key>inner</key><dict><key>box</key><string>{{1, -2},{3.5,4}}</string></dict></dict></plist>)"));
    ASSERT_TRUE(plist);
    const rt::Plist& top = *plist;
    EXPECT_EQ(top["n"].number(), -1.5f);
    EXPECT_EQ(top["nan"].number(9), 9);
    EXPECT_TRUE(top["on"].flag());
    EXPECT_FALSE(top["off"].flag());
    EXPECT_EQ(top["inner"]["box"].numbers(), (std::vector<float>{1, -2, 3.5f, 4}));
    EXPECT_FALSE(top["absent"]["deeper"]);
}

TEST(Compression, InflatesOnlyWholeStreams) {
    const std::string packed = *rt::decodeBase64("H4sIAAAAAAAAAyvJTElVKEEhAL8lgbsTAAAA");
    EXPECT_EQ(rt::inflate(packed), "tide tide tide tide");
    EXPECT_FALSE(rt::inflate(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(rt::inflate(""));
    EXPECT_FALSE(rt::decodeBase64("ab*d"));
}
