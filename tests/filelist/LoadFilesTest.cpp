// The loader's worker, driven headless through a recording observer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <thread>

#include "filelist/LoadFiles.h"
#include "platform/FileSystem.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using Paths = std::vector<std::string>;

// Keeps each observer call as one line of text in arrival order, so a test compares the whole
// sequence at once. It has no lock: read it only after LoadFilesThread has returned or its thread
// has been joined.
struct Recorder : LoadFilesObserver {
    std::vector<std::string> calls;  // "count N", "progress I PATH", "done N"
    std::vector<FileEntry> result;
    int doneCalls = 0;
    // Borrowed and optional. When set, the progress call whose index equals cancelIndex raises the
    // flag from inside the loader's own loop, which makes the moment of cancelling exact.
    std::atomic<bool>* cancelAt = nullptr;
    int cancelIndex = -1;

    void OnCount(int count) override { calls.push_back("count " + std::to_string(count)); }
    void OnProgress(int index, const std::string& path) override {
        calls.push_back("progress " + std::to_string(index) + " " + path);
        if (cancelAt != nullptr && index == cancelIndex) {
            *cancelAt = true;  // the user closes the dialog while this file loads
        }
    }
    // The size is noted before the entries are moved away. A second call would overwrite result,
    // so doneCalls is what reveals one.
    void OnDone(std::vector<FileEntry> entries) override {
        calls.push_back("done " + std::to_string(entries.size()));
        result = std::move(entries);
        ++doneCalls;
    }
};

// A listed path uses up one equal candidate, the first: "/a" at index 0 goes, the one at index 2
// stays, and the remaining order is kept.
TEST(RemoveListedCandidates, OneCandidateGoesPerExistingPath) {
    Paths candidates = {"/a", "/b", "/a", "/c"};
    RemoveListedCandidates(candidates, {"/a"});
    EXPECT_EQ(candidates, (Paths{"/b", "/a", "/c"}));
}

// Removal goes by number of copies: two listed "/a" take the first two of three candidates, and
// "/x", which matches nothing, has no effect.
TEST(RemoveListedCandidates, TwoListedCopiesRemoveTwoCandidates) {
    Paths candidates = {"/a", "/b", "/a", "/a"};
    RemoveListedCandidates(candidates, {"/a", "/x", "/a"});
    EXPECT_EQ(candidates, (Paths{"/b", "/a"}));
}

TEST(RemoveListedCandidates, CandidatesAreNotComparedWithOneAnother) {
    Paths candidates = {"/a", "/a"};
    RemoveListedCandidates(candidates, {});
    EXPECT_EQ(candidates, (Paths{"/a", "/a"}));
}

// Neither letter case nor a trailing slash is normalised, so only the middle of these three paths
// matches.
TEST(RemoveListedCandidates, ComparesExactlyOnLinux) {
    Paths candidates = {"/p/A.jpg", "/p/a.jpg", "/p/a.jpg/"};
    RemoveListedCandidates(candidates, {"/p/a.jpg"});
    EXPECT_EQ(candidates, (Paths{"/p/A.jpg", "/p/a.jpg/"}));
}

TEST(RemoveListedCandidates, EveryCandidateListed) {
    Paths candidates = {"/b", "/a"};
    RemoveListedCandidates(candidates, {"/a", "/b", "/c"});
    EXPECT_TRUE(candidates.empty());
}

class LoadFilesTest : public testing::Test {
protected:
    // text.jpg has a picture's name but not its content, so it can only be turned away once it is
    // opened. c.tif holds two frames and still makes a single entry.
    void SetUp() override {
        a_ = folder_ / "a.jpg";
        b_ = folder_ / "b.png";
        c_ = folder_ / "c.tif";
        text_ = folder_ / "text.jpg";
        test::MakePicture(a_, 8, 6);
        test::MakePicture(b_, 4, 3);
        test::MakeFrames(c_, 5, 5, 2);
        test::WriteFileBytes(text_, "not a picture");
    }
    // The locale is fixed so that text formatted with it does not depend on the machine running
    // the test.
    LoadFilesParam Param(Paths candidates, Paths existing = {}) {
        LoadFilesParam param;
        param.candidates = std::move(candidates);
        param.existingPaths = std::move(existing);
        param.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        return param;
    }
    test::TempFolder folder_;
    std::string a_, b_, c_, text_;
    // Shared by the loader, which polls it, and the recorder, which may raise it. The fixture is
    // built anew for each test, so it starts out false every time.
    std::atomic<bool> cancel_{false};
};

// The count is announced before any file is opened, so it includes text.jpg and exceeds the number
// of entries. Progress indexes are candidate positions, not result positions: b.png is progress 2
// but result[1].
TEST_F(LoadFilesTest, ReportsCountProgressAndEntriesInOrder) {
    Recorder recorder;
    LoadFilesThread(Param({a_, text_, b_, c_}), recorder, cancel_);
    EXPECT_EQ(recorder.calls, (Paths{"count 4", "progress 0 " + a_, "progress 1 " + text_,
                                     "progress 2 " + b_, "progress 3 " + c_, "done 3"}));
    // ASSERT ends the test here, because indexing a shorter result below would be undefined.
    ASSERT_EQ(recorder.result.size(), 3u);  // the text file is skipped silently
    EXPECT_EQ(recorder.result[0].szPath, a_);
    EXPECT_EQ(recorder.result[0].szAttributes, "8x6 JPEG");
    EXPECT_EQ(recorder.result[1].szPath, b_);
    EXPECT_EQ(recorder.result[1].szAttributes, "4x3 PNG");
    EXPECT_EQ(recorder.result[2].szAttributes, "5x5 TIFF");
}

// Listed files are taken out before counting: b_ and the first a_ go, and the second a_ is then
// counted as 1 and reported with index 0.
TEST_F(LoadFilesTest, ListedFilesAreNotLoadedAgain) {
    Recorder recorder;
    LoadFilesThread(Param({a_, b_, a_}, {b_, a_}), recorder, cancel_);
    EXPECT_EQ(recorder.calls, (Paths{"count 1", "progress 0 " + a_, "done 1"}));
    ASSERT_EQ(recorder.result.size(), 1u);
    EXPECT_EQ(recorder.result[0].szPath, a_);
}

TEST_F(LoadFilesTest, AFileOfferedTwiceAndNotListedIsAddedTwice) {
    Recorder recorder;
    LoadFilesThread(Param({a_, a_}), recorder, cancel_);
    EXPECT_EQ(recorder.result.size(), 2u);
}

TEST_F(LoadFilesTest, OtherLetterCaseIsAnotherFile) {
    const std::string upper = folder_ / "A.jpg";
    test::MakePicture(upper, 2, 2);
    Recorder recorder;
    LoadFilesThread(Param({upper}, {a_}), recorder, cancel_);
    ASSERT_EQ(recorder.result.size(), 1u);
    EXPECT_EQ(recorder.result[0].szPath, upper);
}

// Of the tree, z.png drops out as listed and notes.txt by its name. x.jpg, found by the walk and
// also dropped alone, is reported once. With a_ and y.GIF that makes the count of 3.
TEST_F(LoadFilesTest, AFolderStandsForThePicturesAnywhereInsideIt) {
    const std::string tree = folder_ / "tree";
    ASSERT_TRUE(platform::MakeDirectories(tree + "/sub/deeper").ok());
    ASSERT_TRUE(platform::MakeDirectories(tree + "/empty").ok());
    test::MakePicture(tree + "/z.png", 3, 3);
    test::MakePicture(tree + "/sub/deeper/y.GIF", 3, 3);
    test::MakePicture(tree + "/sub/x.jpg", 3, 3);
    test::WriteFileBytes(tree + "/notes.txt", "no picture type");
    // The link points at its own ancestor, so a walk that followed it would enter the same tree
    // again and again.
    ASSERT_EQ(symlink(tree.c_str(), (tree + "/sub/loop").c_str()), 0);  // never followed
    Recorder recorder;
    // Listed and dropped pictures are taken once: z.png is listed, x.jpg also dropped alone.
    LoadFilesThread(Param({a_, tree, tree + "/sub/x.jpg"}, {tree + "/z.png"}), recorder, cancel_);
    EXPECT_EQ(recorder.calls,
              (Paths{"count 3", "progress 0 " + a_, "progress 1 " + tree + "/sub/deeper/y.GIF",
                     "progress 2 " + tree + "/sub/x.jpg", "done 3"}));
}

// As -R does: a link inside a dropped folder may be another user's, to a picture only this
// user may read; it is not taken. A link dropped by itself is the user's own choice.
TEST_F(LoadFilesTest, LinksInsideADroppedFolderAreNotFollowed) {
    const std::string tree = folder_ / "tree";
    ASSERT_TRUE(platform::MakeDirectories(tree).ok());
    ASSERT_TRUE(platform::MakeDirectories(folder_ / "private").ok());
    test::MakePicture(tree + "/a.png", 3, 3);
    test::MakePicture(folder_ / "private/s.png", 3, 3);
    // Both kinds of link are tried: this one to a picture, the next to a folder holding one.
    ASSERT_EQ(symlink((folder_ / "private/s.png").c_str(), (tree + "/s.png").c_str()), 0);
    ASSERT_EQ(symlink((folder_ / "private").c_str(), (tree + "/more").c_str()), 0);
    Recorder recorder;
    LoadFilesThread(Param({tree}), recorder, cancel_);
    EXPECT_EQ(recorder.calls, (Paths{"count 1", "progress 0 " + tree + "/a.png", "done 1"}));
    Recorder alone;
    // Dropped by itself, the link is loaded and reported under its own path, not its target's.
    LoadFilesThread(Param({tree + "/s.png"}), alone, cancel_);
    EXPECT_EQ(alone.calls, (Paths{"count 1", "progress 0 " + tree + "/s.png", "done 1"}));
}

// OnDone comes even when there is nothing to load, so an observer can rely on it to finish.
TEST_F(LoadFilesTest, EverythingListedReportsZeroAndAnEmptyResultAtOnce) {
    Recorder recorder;
    LoadFilesThread(Param({a_, b_}, {a_, b_}), recorder, cancel_);
    EXPECT_EQ(recorder.calls, (Paths{"count 0", "done 0"}));
}

// The flag goes up during progress 1, when a.jpg has already been gathered. That entry is
// discarded too, c.tif gets no progress call, and OnDone still comes exactly once.
TEST_F(LoadFilesTest, CancelHalfWayDropsEverythingGathered) {
    Recorder recorder;
    recorder.cancelAt = &cancel_;
    recorder.cancelIndex = 1;
    LoadFilesThread(Param({a_, b_, c_}), recorder, cancel_);
    // The file being probed when the user asked is finished; the next poll stops the loop.
    EXPECT_EQ(recorder.calls, (Paths{"count 3", "progress 0 " + a_, "progress 1 " + b_, "done 0"}));
    EXPECT_TRUE(recorder.result.empty());
    EXPECT_EQ(recorder.doneCalls, 1);
}

// The flag is polled before the first progress call but after the count is reported.
TEST_F(LoadFilesTest, CancelBeforeTheFirstFileStillReportsCountAndDone) {
    cancel_ = true;
    Recorder recorder;
    LoadFilesThread(Param({a_, b_}), recorder, cancel_);
    EXPECT_EQ(recorder.calls, (Paths{"count 2", "done 0"}));
}

TEST_F(LoadFilesTest, RunsOnAWorkerThread) {
    Recorder recorder;
    // The lambda borrows the recorder and the flag, so both must outlive the thread. The join also
    // makes the worker's writes visible to the checks below.
    std::thread worker([&] { LoadFilesThread(Param({a_, b_, c_}), recorder, cancel_); });
    worker.join();
    EXPECT_EQ(recorder.doneCalls, 1);
    EXPECT_EQ(recorder.result.size(), 3u);
}

}  // namespace
}  // namespace scalindo
