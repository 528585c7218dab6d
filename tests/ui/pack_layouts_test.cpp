// Every layout of the built pack: it loads, its root is of its registered class with every member and selector
// bound and every name it gives taken, it draws, and it goes without a leak. With BRENMOOR_LAYOUT_PNGS=<folder> each is
// written as a PNG, and all of them on one contact sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "engine/text/label.h"
#include "game/ui/screen/cover_manager.h"
#include "game/ui/screen/layout_audit.h"
#include "tests/ui/cover_classes.h"
#include "tests/support/log_capture.h"
#include "tests/ui/pack_fixture.h"

using namespace engine;

namespace {

std::vector<std::string> packLayouts() {
    const std::filesystem::path pack = contentFolder() / "high";
    std::vector<std::string> found;
    for (const auto& file : Files::listFiles(pack).value_or(std::vector<std::filesystem::path>{})) {
        if (file.extension() == ".ccbi") found.push_back(file.lexically_relative(pack).generic_string());
    }
    return found;
}

// A sheet of cells a quarter of the screen across, each a frame shrunk by averaging 4 x 4 pixels.
class ContactSheet {
public:
    static constexpr int kColumns = 5;
    static constexpr int kShrink = 4;

    void add(const Image& frame) { frames_.push_back(frame); }

    Image build() const {
        Image sheet;
        if (frames_.empty()) return sheet;
        const int cellW = frames_[0].width / kShrink, cellH = frames_[0].height / kShrink;
        const int rows = (static_cast<int>(frames_.size()) + kColumns - 1) / kColumns;
        sheet.width = cellW * kColumns;
        sheet.height = cellH * rows;
        sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 255);
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Image& frame = frames_[i];
            const int left = static_cast<int>(i % kColumns) * cellW, top = static_cast<int>(i / kColumns) * cellH;
            for (int y = 0; y < cellH && (y + 1) * kShrink <= frame.height; ++y) {
                for (int x = 0; x < cellW && (x + 1) * kShrink <= frame.width; ++x) {
                    for (int c = 0; c < 4; ++c) {
                        int sum = 0;
                        for (int dy = 0; dy < kShrink; ++dy) {
                            for (int dx = 0; dx < kShrink; ++dx) {
                                const std::size_t at =
                                    (static_cast<std::size_t>(y * kShrink + dy) * frame.width + x * kShrink + dx) * 4;
                                sum += frame.pixels[at + c];
                            }
                        }
                        sheet.pixels[(static_cast<std::size_t>(top + y) * sheet.width + left + x) * 4 + c] =
                            static_cast<std::uint8_t>(sum / (kShrink * kShrink));
                    }
                }
            }
        }
        return sheet;
    }

private:
    std::vector<Image> frames_;
};

// Lines that the driver fails a run on although they are below the error level: a name of the layout that its
// class does not take.
constexpr std::string_view kNotTaken[] = {"is not taken by its root", "is not resolved by its root",
                                          "root does not resolve", "resource get empty"};

// A root is a full-screen popup when it is of a class of the popup list, or derives from one.
bool listedAsCover(const Node* root) {
    return std::any_of(std::begin(kCoverClasses), std::end(kCoverClasses), [root](std::string_view name) {
        const CCBLoader::ClassRow* row = CCBLoader::GetMe()->find(name);
        return row && row->isInstance(root);
    });
}

// What the layout names that its class does not take, loaded once more with every line of the log heard.
std::vector<std::string> namesNotTaken(const std::string& path) {
    std::vector<std::string> found;
    LogCapture log;
    Ref<Node> again = CCBLoader::GetMe()->GetNode(path.c_str(), nullptr);
    for (const std::string& line : log.lines) {
        const bool marked = std::any_of(std::begin(kNotTaken), std::end(kNotTaken),
                                        [&line](std::string_view mark) { return line.find(mark) != line.npos; });
        if (marked) found.push_back(line);
    }
    return found;
}

}  // namespace

TEST_F(PackTest, EveryLayoutLoadsAsItsClassWithEverythingBoundDrawsAndGoesWithoutALeak) {
    const std::vector<std::string> layouts = packLayouts();
    ASSERT_FALSE(layouts.empty()) << "the content pack is built with the tests";
    const char* out = std::getenv("BRENMOOR_LAYOUT_PNGS");
    ContactSheet sheet;
    std::vector<std::string> waiting;
    int checked = 0;
    for (const std::string& path : layouts) {
        SCOPED_TRACE(path);
        const int before = baseLayercount;
        {
            LayoutAudit audit = auditLayout(path);
            ASSERT_TRUE(audit.readable()) << audit.fault();
            if (!audit.unknownNames.empty() || audit.expectedClass.empty()) {
                // A class of a feature this program does not hold; the application's tests audit those.
                waiting.push_back(path + ": " + audit.fault());
                continue;
            }
            EXPECT_TRUE(audit.ok()) << audit.fault();
            EXPECT_EQ(namesNotTaken(path), std::vector<std::string>{});
            ASSERT_TRUE(audit.root);
            if (auto* screen = dynamic_cast<UIBaseLayer*>(audit.root.get())) {
                EXPECT_EQ(CoverManager::isCover(screen), listedAsCover(screen)) << "its backdrop";
            }
            ++checked;
            scene->addChild(audit.root);
            // Effects and rows smaller than the screen are looked at in its middle.
            const Size size = audit.root->contentSize();
            if (size.width < kLogicalSize.width || size.height < kLogicalSize.height) {
                const Vec2 anchor = audit.root->ignoresAnchorForPosition() ? Vec2() : audit.root->anchorPoint();
                audit.root->setPosition(kLogicalSize.width / 2 + size.width * (anchor.x - 0.5f),
                                        kLogicalSize.height / 2 + size.height * (anchor.y - 0.5f));
            }
            if (auto* screen = dynamic_cast<UIBaseLayer*>(audit.root.get())) screen->setIsClickAndVisible(true, true);
            frame(3);
            Image shot = draw();
            EXPECT_FALSE(shot.isEmpty());
            if (out) {
                const std::filesystem::path folder(out);
                std::filesystem::create_directories(folder);
                std::string name = path;
                std::replace(name.begin(), name.end(), '/', '_');
                EXPECT_TRUE(savePng(shot, folder / (name + ".png")));
                Ref<Label> caption = Label::create(path, "default", 28);
                caption->setAnchorPoint({0, 0});
                caption->setPosition(12, 8);
                caption->setColor(Color(255, 240, 120));
                scene->addChild(caption, 1 << 30);
                sheet.add(draw());
                caption->removeFromParent();
            }
            audit.root->removeFromParent();
            UIManager::getInstance()->removeAllUI();
        }
        frame();
        drainPool();
        EXPECT_EQ(baseLayercount, before) << "the layout's layers are released with it";
    }
    EXPECT_GT(checked, 0);
    for (const std::string& line : waiting) std::printf("not audited here: %s\n", line.c_str());
    if (out) {
        EXPECT_TRUE(savePng(sheet.build(), std::filesystem::path(out) / "contact_sheet.png"));
    }
}
