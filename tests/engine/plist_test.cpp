/*
 * Checks the property list reader and writer: text parsed into a Value tree, trees written and
 * read back, and lenient conversions of stored text. parse works on text in memory and takes a
 * name for its error lines, while read first finds the file through the search paths. Failure is
 * an empty result with one logged line; a lookup that misses inside a good tree gives a none value
 * instead.
 */
#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "engine/assets/plist.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

using namespace engine::Plist;
using namespace std::chrono_literals;

TEST(Plist, ReadsEveryKindAndKeepsKeyOrder) {
    const auto value = parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//X//DTD PLIST 1.0//EN" "plist.dtd">
<plist version="1.0">
<dict>
    <key>zeta</key><string>a &lt;b&gt; &amp; c</string>
    <key>count</key><integer>-42</integer>
    <key>scale</key><real>1.5e2</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>blob</key><data>
        AAEC/w==
    </data>
    <key>when</key><date>2024-02-29T23:59:30Z</date>
    <key>list</key><array><integer>1</integer><dict/><array/><string/></array>
    <key>alpha</key><string>  spaced  </string>
</dict>
</plist>)",
                             "every.plist");
    ASSERT_TRUE(value);
    std::vector<std::string> keys;
    for (const auto& entry : *value->get<Dict>()) keys.push_back(entry.first);
    // Document order, not sorted order: zeta stays first and alpha last.
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "count", "scale", "on", "off", "blob", "when", "list", "alpha"}));
    EXPECT_EQ((*value)["zeta"].asString(), "a <b> & c");
    EXPECT_EQ(*(*value)["count"].get<std::int64_t>(), -42);
    EXPECT_EQ(*(*value)["scale"].get<double>(), 150.0);
    EXPECT_EQ((*value)["on"].kind(), Kind::Boolean);
    EXPECT_TRUE((*value)["on"].asBool());
    EXPECT_FALSE((*value)["off"].asBool(true));
    // The base64 text AAEC/w== gives the bytes 00 01 02 ff; the line breaks and indent around it
    // are ignored.
    EXPECT_EQ((*value)["blob"].get<Data>()->bytes, std::string("\x00\x01\x02\xff", 4));
    EXPECT_EQ(*(*value)["when"].get<Date>(), std::chrono::sys_days(2024y / 2 / 29) + 23h + 59min + 30s);
    const auto& list = (*value)["list"];
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].kind(), Kind::Dict);
    EXPECT_EQ(list[2].kind(), Kind::Array);
    // An empty string is still a string, so the fallback is not used.
    EXPECT_EQ(list[3].asString("fallback"), "");
    EXPECT_TRUE(list[9].isNone());
    EXPECT_EQ((*value)["alpha"].asString(), "  spaced  ");
    EXPECT_TRUE((*value)["missing"].isNone());
    // Looking inside a string gives none as well, as does an index past the end, so a chain of
    // lookups needs no check at each step.
    EXPECT_TRUE((*value)["zeta"]["deeper"].isNone());
}

TEST(Plist, WritesWhatItReadsBack) {
    Value root;
    root.set("name", "x & <y>");
    root.set("version", 10001);
    root.set("ratio", 0.1);
    root.set("big", std::int64_t{1} << 60);
    root.set("flag", false);
    root.set("bytes", Data{std::string("\0abc\xfe", 5)});
    root.set("at", Date(std::chrono::sys_days(1999y / 12 / 31) + 1s));
    Value list;
    // Empty dict, array and string must each keep their own kind through the written text.
    list.append(Dict{});
    list.append(Array{});
    list.append("");
    root.set("list", list);
    root.set("version", "10002");  // replacing keeps the key's place

    const auto back = parse(write(root), "written");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, root);
    // version was set second and later replaced by a string, so it is still at index 1, and asInt
    // reads the number out of that text.
    EXPECT_EQ(back->get<Dict>()->at(1).first, "version");
    EXPECT_EQ((*back)["version"].asInt(), 10002);

    TempFolder folder;
    ASSERT_TRUE(save(root, folder.path() / "sub" / "saved.plist"));
    EXPECT_EQ(read((folder.path() / "sub" / "saved.plist").string()), root);
    EXPECT_TRUE(root.erase("name"));
    EXPECT_FALSE(root.erase("name"));
    EXPECT_EQ(root.size(), 7u);
}

TEST(Plist, ReadsStoredTextLeniently) {
    struct Case {
        Value value;
        // Read with a fallback of -1, which shows for values that hold no number; 2.5 and " 3.75 "
        // are cut to 2 and 3.
        std::int64_t integer;
        double real;
        // Read with a fallback of true, so a false proves that the value was understood: "no"
        // gives false, while "junk" gives the fallback.
        bool flag;
        std::string text;
    };
    const Case cases[] = {
        {"12", 12, 12, true, "12"},  {" 3.75 ", 3, 3.75, true, " 3.75 "}, {"true", -1, -1, true, "true"},
        {"no", -1, -1, false, "no"}, {"junk", -1, -1, true, "junk"},      {7, 7, 7, true, "7"},
        {2.5, 2, 2.5, true, "2.5"},  {false, 0, 0, false, "false"},       {Dict{}, -1, -1, true, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.asInt(-1), c.integer);
        EXPECT_EQ(c.value.asDouble(-1), c.real);
        EXPECT_EQ(c.value.asBool(true), c.flag);
        EXPECT_EQ(c.value.asString("none"), c.text);
    }
}

TEST(Plist, DamagedInputGivesNothingAndOneLineWithTheName) {
    // Among them a key with no value, a value with no key, an integer past 64 bits, a 30 February,
    // two roots, and text that breaks off.
    const char* damaged[] = {
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>a</string><string>b</string></dict></plist>",
        "<plist><integer>12x</integer></plist>",
        "<plist><integer>99999999999999999999</integer></plist>",
        "<plist><real>fast</real></plist>",
        "<plist><data>@@@@</data></plist>",
        "<plist><date>2023-02-30T00:00:00Z</date></plist>",
        "<plist><dict><key>a</key><thing/></dict></plist>",
        "<plist></plist>",
        "<plist><true/><false/></plist>",
        "<plist><dict><key>a</key><string>b</string>",
        "",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_FALSE(parse(text, "broken.plist"));
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("broken.plist"), std::string::npos);
    }

    // Ten thousand arrays opened and none closed. A reader that recurses uses stack for each
    // level, so depth is tested here as well as the missing ends; the result must still be null
    // and one line.
    std::string deep;
    for (int i = 0; i < 10000; ++i) deep += "<array>";
    LogCapture log;
    EXPECT_FALSE(parse(deep, "deep.plist"));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Plist, ReadFindsFilesThroughTheSearchPaths) {
    TempFolder folder;
    folder.write("sheets/a.plist", "<plist><dict><key>k</key><integer>5</integer></dict></plist>");
    folder.write("sheets/bad.plist", "<plist><dict>");
    engine::Files::setSearchPaths({folder.path()});
    EXPECT_EQ(read("sheets/a.plist")->operator[]("k").asInt(), 5);

    LogCapture log;
    EXPECT_FALSE(read("sheets/bad.plist"));
    EXPECT_FALSE(read("sheets/gone.plist"));
    // One line for the file that is found but broken, then one for the file that is not found, in
    // the order of the calls.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("sheets/bad.plist"), std::string::npos);
    EXPECT_NE(log.errors[1].find("sheets/gone.plist"), std::string::npos);
}
