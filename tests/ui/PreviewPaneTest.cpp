// The preview pane renders off the UI thread: it never waits for a render, keeps its picture
// until the new one is ready, and shows only the file asked for last.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "ui/CWndImgPreview.h"

namespace scalindo::ui {
namespace {

using namespace std::chrono_literals;

// A renderer that takes as long as the test wants: a render of a held path waits until the
// test lets it go (or 10 s pass, so that a broken test cannot hang). Each picture is 10 x 10
// in a colour made from the path, so a test can tell which file is shown.
class SlowRenderer {
public:
    void Hold(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.insert(path);
    }
    void Release(const std::string& path) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            held_.erase(path);
        }
        changed_.notify_all();
    }
    // The path being rendered now ("" when none).
    std::string Running() {
        std::lock_guard<std::mutex> lock(mutex_);
        return running_;
    }
    std::vector<std::string> Started() {
        std::lock_guard<std::mutex> lock(mutex_);
        return started_;
    }
    // Never returns a picture for these.
    void Fail(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        failing_.insert(path);
    }

    CWndImgPreview::Renderer Renderer() {
        return [this](const std::string& path, const Box&) -> std::optional<PreviewPicture> {
            std::unique_lock<std::mutex> lock(mutex_);
            started_.push_back(path);
            running_ = path;
            changed_.wait_for(lock, 10s, [&] { return held_.count(path) == 0; });
            running_.clear();
            if (failing_.count(path) != 0) {
                return std::nullopt;
            }
            PreviewPicture made;
            made.picture = QImage(10, 10, QImage::Format_RGB32);
            made.picture.fill(ColourOf(path));
            made.placement = Box{5, 5, 15, 15};
            return made;
        };
    }

    static QRgb ColourOf(const std::string& path) {
        return QColor::fromHsv(static_cast<int>(std::hash<std::string>()(path) % 360), 255, 255)
            .rgb();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::set<std::string> held_;
    std::set<std::string> failing_;
    std::string running_;
    std::vector<std::string> started_;
};

class PreviewPaneTest : public testing::Test {
protected:
    void SetUp() override {
        pane.resize(102, 76);
        pane.setRenderer(slow.Renderer());
        QObject::connect(&pane, &CWndImgPreview::shownChanged,
                         [this](const QString& path) { shown.push_back(path.toStdString()); });
    }

    // Lets the UI thread run until `done` holds; the test fails after 5 s.
    template <typename F>
    bool Until(F done) {
        return QTest::qWaitFor(done, 5000);
    }
    bool RenderStarted(const std::string& path) {
        return Until([&] { return slow.Running() == path; });
    }
    // Shows `path` and waits until its picture is on the pane.
    void ShowAndWait(const std::string& path) {
        pane.ShowFile(path);
        ASSERT_TRUE(Until([&] { return pane.shownPath() == path; })) << path;
    }
    QRgb ShownColour() { return pane.grab().toImage().pixel(8, 8); }

    SlowRenderer slow;
    CWndImgPreview pane;
    std::vector<std::string> shown;  // every change of the shown picture, in order
};

TEST_F(PreviewPaneTest, NewerSelectionSupersedesTheRenderInProgress) {
    ShowAndWait("/p");
    slow.Hold("/a");
    pane.ShowFile("/a");
    ASSERT_TRUE(RenderStarted("/a"));
    pane.ShowFile("/b");  // returns while /a still renders: the UI thread never waits
    EXPECT_EQ(slow.Running(), "/a");
    EXPECT_TRUE(pane.awaiting());
    QTest::qWait(20);
    EXPECT_EQ(pane.shownPath(), "/p");  // the last picture stays until the new one is ready
    EXPECT_EQ(ShownColour(), SlowRenderer::ColourOf("/p"));

    QSignalSpy renders(&pane, &CWndImgPreview::rendered);
    slow.Release("/a");
    ASSERT_TRUE(Until([&] { return renders.count() == 2; }));
    EXPECT_EQ(renders[0][0].toString(), QStringLiteral("/a"));
    EXPECT_EQ(renders[1][0].toString(), QStringLiteral("/b"));
    EXPECT_EQ(shown, (std::vector<std::string>{"/p", "/b"}));  // /a never appeared
    EXPECT_EQ(ShownColour(), SlowRenderer::ColourOf("/b"));
    EXPECT_FALSE(pane.awaiting());

    // The late picture of /a was kept: showing it now reads nothing.
    pane.ShowFile("/a");
    EXPECT_EQ(pane.shownPath(), "/a");
    EXPECT_EQ(slow.Started(), (std::vector<std::string>{"/p", "/a", "/b"}));
}

TEST_F(PreviewPaneTest, LateResultNeverReplacesAPictureShownFromTheCache) {
    ShowAndWait("/b");
    slow.Hold("/a");
    pane.ShowFile("/a");
    ASSERT_TRUE(RenderStarted("/a"));
    pane.ShowFile("/b");  // cached: shown at once
    EXPECT_FALSE(pane.awaiting());
    QSignalSpy renders(&pane, &CWndImgPreview::rendered);
    slow.Release("/a");
    ASSERT_TRUE(Until([&] { return renders.count() == 1; }));
    QTest::qWait(20);
    EXPECT_EQ(pane.shownPath(), "/b");
    EXPECT_EQ(shown, (std::vector<std::string>{"/b"}));
    EXPECT_EQ(ShownColour(), SlowRenderer::ColourOf("/b"));
}

TEST_F(PreviewPaneTest, OnlyTheLastOfManyWaitingRequestsIsRendered) {
    slow.Hold("/first");
    pane.ShowFile("/first");
    ASSERT_TRUE(RenderStarted("/first"));
    for (const char* path : {"/x1", "/x2", "/x3", "/last"}) {
        pane.ShowFile(path);
    }
    slow.Release("/first");
    ASSERT_TRUE(Until([&] { return pane.shownPath() == "/last"; }));
    EXPECT_EQ(slow.Started(), (std::vector<std::string>{"/first", "/last"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"/last"}));
}

TEST_F(PreviewPaneTest, ClearingWhileARenderRunsKeepsThePaneEmpty) {
    ShowAndWait("/p");
    slow.Hold("/a");
    pane.ShowFile("/a");
    ASSERT_TRUE(RenderStarted("/a"));
    pane.ClearPicture();
    EXPECT_FALSE(pane.hasPicture());
    EXPECT_FALSE(pane.awaiting());
    QSignalSpy renders(&pane, &CWndImgPreview::rendered);
    slow.Release("/a");
    ASSERT_TRUE(Until([&] { return renders.count() == 1; }));
    EXPECT_FALSE(pane.hasPicture());
    EXPECT_EQ(ShownColour(), qRgb(189, 189, 189));
}

TEST_F(PreviewPaneTest, FailedRenderKeepsThePictureAndIsTriedAgain) {
    ShowAndWait("/p");
    slow.Fail("/bad");
    QSignalSpy renders(&pane, &CWndImgPreview::rendered);
    pane.ShowFile("/bad");
    ASSERT_TRUE(Until([&] { return renders.count() == 1; }));
    EXPECT_FALSE(renders[0][1].toBool());
    EXPECT_EQ(pane.shownPath(), "/p");
    EXPECT_FALSE(pane.awaiting());
    pane.ShowFile("/bad");
    ASSERT_TRUE(Until([&] { return renders.count() == 2; }));
    EXPECT_EQ(slow.Started(), (std::vector<std::string>{"/p", "/bad", "/bad"}));
}

TEST(PreviewPaneLifetime, PaneGoingAwayDuringARenderWaitsForItAndDropsTheResult) {
    std::atomic<bool> finished{false};
    {
        CWndImgPreview pane;
        pane.resize(50, 50);
        std::atomic<bool> started{false};
        pane.setRenderer([&](const std::string&, const Box&) -> std::optional<PreviewPicture> {
            started = true;
            std::this_thread::sleep_for(50ms);
            finished = true;
            PreviewPicture made;
            made.picture = QImage(4, 4, QImage::Format_RGB32);
            return made;
        });
        pane.ShowFile("/slow");
        ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, 5000));
    }
    EXPECT_TRUE(finished);              // the render ended before the pane was gone
    QCoreApplication::processEvents();  // its posted result found no pane: nothing happens
}

}  // namespace
}  // namespace scalindo::ui
