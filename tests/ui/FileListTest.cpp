// The file list of the main dialog: loading, Remove and Clear with the button states, the
// preview rule, the drop test and the loading dialog's cancel.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "filelist/PictureTypes.h"
#include "platform/FileSystem.h"
#include "platform/PathNames.h"
#include "resources/Strings.h"
#include "support/Fixtures.h"
#include "tests/ui/ModalAnswer.h"
#include "ui/CDlgLoadFiles.h"
#include "ui/CDlgMain.h"
#include "ui/CWndImgPreview.h"
#include "ui/CWndListCtrl.h"
#include "ui/ControlIds.h"
#include "ui/FileFilters.h"

namespace scalindo::ui {
namespace {

// Tests compare lists by path and order alone; the other fields of an entry play no part.
std::vector<std::string> Paths(const std::vector<FileEntry>& files) {
    std::vector<std::string> paths;
    for (const auto& file : files) {
        paths.push_back(file.szPath);
    }
    return paths;
}

// Notes whether a loading dialog was shown while it lives.
struct ShowWatch : QObject {
    // A filter on the application object sees the events of every object in the main thread, so
    // the loading dialog is caught although the test never holds a pointer to it. Qt drops the
    // filter when this object is destroyed.
    ShowWatch() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast gives null for other classes, and "|=" keeps the flag set once a matching Show
        // event has been seen.
        seen |= event->type() == QEvent::Show && qobject_cast<CDlgLoadFiles*>(watched) != nullptr;
        // Returning false passes the event on; true would swallow it and disturb the whole
        // application.
        return false;
    }
    bool seen = false;
};

class FileListTest : public testing::Test {
protected:
    // Builds p0.png to p5.png, each one pixel wider than the last, from 40 x 30 to 45 x 30. The
    // dialog starts with an empty list, so each test loads what it needs.
    void SetUp() override {
        for (int i = 0; i < 6; ++i) {
            pictures.push_back(folder / ("p" + std::to_string(i) + ".png"));
            test::MakePicture(pictures.back(), 40 + i, 30);
        }
        // The signal reports finished renders, so the vector records how often the pane did real
        // work. Pictures taken from the cache add nothing to it, which is how the tests tell the
        // two apart.
        QObject::connect(dialog.previewPane(), &CWndImgPreview::rendered,
                         [this](const QString& path) { rendered.push_back(path.toStdString()); });
        dialog.show();
    }

    // The preview renders off the UI thread: lets it finish the file asked for last.
    void SettlePreview() {
        // qWaitFor keeps the event loop running, which the result needs to reach the pane. A
        // timeout after 5 seconds is a fatal failure that leaves this helper, but the calling test
        // goes on.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog.previewPane()->awaiting(); }, 5000));
    }

    // Rows are added one at a time after clearing, so the dialog sees each step as its own
    // selection change. Select({0, 2}) passes through nothing selected, then row 0 alone, then
    // both rows. Tests of the preview count on that middle step.
    void Select(std::initializer_list<int> rows) {
        QItemSelectionModel* selection = dialog.fileList()->selectionModel();
        selection->clearSelection();
        for (int row : rows) {
            selection->select(dialog.fileList()->model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    bool Enabled(ControlId id) { return FindControl(&dialog, id)->isEnabled(); }

    // The order of these members matters: the dialog takes the profile in its constructor, so the
    // profile must come first. Destruction runs in reverse, so the dialog goes before the vector
    // its signal writes to and before the folder with the pictures.
    test::TempFolder folder;
    std::vector<std::string> pictures;
    std::vector<std::string> rendered;
    MemoryProfileStore profile;
    CDlgMain dialog{profile};
};

TEST_F(FileListTest, LoadedFilesBecomeRowsInOrderWithIcons) {
    // The files are given out of name order with an absent one between them. The two that exist
    // must keep the order given, p2 and then p0, without a gap for the absent one.
    dialog.AddFilesToList({pictures[2], folder / "missing.png", pictures[0]});
    EXPECT_EQ(Paths(dialog.files()), (std::vector<std::string>{pictures[2], pictures[0]}));
    EXPECT_EQ(dialog.fileList()->model()->rowCount(), 2);
    QAbstractItemModel* model = dialog.fileList()->model();
    EXPECT_EQ(model->data(model->index(1, 0)).toString().toStdString(), pictures[0]);
    // Row 1 is p0.png, which SetUp made 40 x 30; this ties the text to the size of the real file.
    EXPECT_EQ(model->data(model->index(1, 3)).toString(), QStringLiteral("40x30 PNG"));
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::DecorationRole).isNull());
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Size"));
    // The role returns combined flags, so the horizontal part is tested with a mask and a vertical
    // flag may be present as well.
    EXPECT_TRUE(Qt::Alignment(model->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt()) &
                Qt::AlignRight);

    dialog.AddFilesToList({pictures[0], pictures[1]});  // a listed file comes in once only
    EXPECT_EQ(Paths(dialog.files()),
              (std::vector<std::string>{pictures[2], pictures[0], pictures[1]}));
}

TEST_F(FileListTest, RemoveTakesTheSelectedRowsAndButtonsFollowTheState) {
    EXPECT_FALSE(Enabled(ControlId::Remove));
    EXPECT_FALSE(Enabled(ControlId::Clear));
    dialog.AddFilesToList(pictures);
    ASSERT_EQ(dialog.files().size(), 6u);
    EXPECT_FALSE(Enabled(ControlId::Remove));
    EXPECT_TRUE(Enabled(ControlId::Clear));

    // The picked rows are not adjacent. Taking out row 1 moves old row 3 to row 2, so removal has
    // to allow for shifting indexes; the rows left must be the old 0, 2 and 5.
    Select({1, 3, 4});
    EXPECT_TRUE(Enabled(ControlId::Remove));
    QTest::mouseClick(FindControl(&dialog, ControlId::Remove), Qt::LeftButton);
    EXPECT_EQ(Paths(dialog.files()),
              (std::vector<std::string>{pictures[0], pictures[2], pictures[5]}));
    EXPECT_EQ(dialog.fileList()->model()->rowCount(), 3);
    // Nothing stays selected: a second Remove must not take rows the user never picked.
    EXPECT_TRUE(dialog.fileList()->selectedRows().empty());
    EXPECT_FALSE(Enabled(ControlId::Remove));
    // Called directly because a disabled button ignores mouse clicks, and the slot itself must
    // also do nothing when no row is selected.
    dialog.OnRemove();
    EXPECT_EQ(dialog.files().size(), 3u);

    QTest::mouseClick(FindControl(&dialog, ControlId::Clear), Qt::LeftButton);
    EXPECT_TRUE(dialog.files().empty());
    EXPECT_EQ(dialog.fileList()->model()->rowCount(), 0);
    EXPECT_FALSE(Enabled(ControlId::Remove));
    EXPECT_FALSE(Enabled(ControlId::Clear));
}

TEST_F(FileListTest, PreviewFollowsASingleSelectedRowAndTheCheckBox) {
    dialog.AddFilesToList({pictures[0], pictures[1], pictures[2]});
    auto* pane = dialog.previewPane();
    auto* preview = FindControl<QCheckBox>(&dialog, ControlId::PreviewCheck);
    // The later clicks toggle the box, so their meaning depends on it being checked at the start.
    ASSERT_TRUE(preview->isChecked());
    EXPECT_FALSE(pane->hasPicture());

    Select({0});
    SettlePreview();
    ASSERT_TRUE(pane->hasPicture());
    // The address is kept to compare identity. Getting the same pointer back later means the
    // cached picture itself is shown, not an equal one rendered again.
    const QImage* first = pane->shownPicture();
    Select({1});
    SettlePreview();
    // There is no wait after this selection: a cached picture has to appear within the selection
    // change itself.
    Select({0});
    EXPECT_EQ(pane->shownPicture(), first);
    EXPECT_EQ(rendered, (std::vector<std::string>{pictures[0], pictures[1]}));  // cached

    // Row 0 is selected alone for a moment before row 2 joins it, which is what puts its picture
    // in the pane. The second row must then neither replace nor empty it.
    Select({0, 2});  // two rows: the pane keeps the first row's picture
    EXPECT_EQ(pane->shownPicture(), first);

    Select({2});
    SettlePreview();
    // The click goes near the left edge, onto the indicator. A QCheckBox reacts only on its
    // indicator and label, so a click in the centre of a wide box could miss both.
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(5, 5));  // unchecked: empty
    EXPECT_FALSE(pane->hasPicture());
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(5, 5));  // checked: from the cache
    EXPECT_TRUE(pane->hasPicture());
    // The three renders are for rows 0, 1 and 2; unchecking and checking again added none.
    EXPECT_EQ(rendered.size(), 3u);

    Select({});
    EXPECT_FALSE(pane->hasPicture());
    // Row 1 was rendered earlier, so it comes from the cache and the pane has a picture for
    // OnClear to take away.
    Select({1});
    dialog.OnClear();
    EXPECT_FALSE(pane->hasPicture());
}

TEST_F(FileListTest, RemoveLeavesNothingSelectedAndClearsThePreview) {
    dialog.AddFilesToList(pictures);
    // The cases run one after another on the same list: 6 files less 1 leaves 5, less 4 leaves 1,
    // less 1 leaves 0. Changing the rows of one case changes the counts of those after it.
    const struct {
        std::initializer_list<int> picked;
        size_t left;
    } cases[] = {{{0}, 5}, {{1, 2, 3, 4}, 1}, {{0}, 0}};
    for (const auto& c : cases) {
        // The first row is selected alone and rendered to the end, so that its picture is cached
        // and shows at once when the full selection below is built up.
        Select({*c.picked.begin()});
        SettlePreview();
        Select(c.picked);  // with more rows the pane keeps the first one's picture
        ASSERT_TRUE(dialog.previewPane()->hasPicture());
        dialog.OnRemove();
        // Waiting again gives a render still under way the chance to arrive; it must not fill the
        // pane for a file that has left the list.
        SettlePreview();
        EXPECT_EQ(dialog.files().size(), c.left);
        EXPECT_TRUE(dialog.fileList()->selectedRows().empty());
        EXPECT_FALSE(dialog.previewPane()->hasPicture());
        EXPECT_FALSE(Enabled(ControlId::Remove));
    }
}

TEST_F(FileListTest, PreviewCacheTellsPathsApartByLetterCase) {
    // This name differs from p0.png of the fixture only in letter case, so the test needs a file
    // system that keeps the two apart. Otherwise the new picture would replace the old one.
    const std::string upper = folder / "P0.png";
    test::MakePicture(upper, 20, 20, "xc:red");
    CWndImgPreview pane;
    // This pane stands alone, with no layout to size it, so it is given a size before it has to
    // render.
    pane.resize(102, 76);
    int renders = 0;
    QObject::connect(&pane, &CWndImgPreview::rendered, [&] { ++renders; });
    // Asks for a file, waits for the render to end either way, and tells whether the pane now
    // shows that path. A failed render yields false because shownPath() keeps its old value.
    auto show = [&](const std::string& path) {
        pane.ShowFile(path);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pane.awaiting(); }, 5000)) << path;
        return pane.shownPath() == path;
    };
    EXPECT_TRUE(show(pictures[0]));
    EXPECT_TRUE(show(upper));
    EXPECT_TRUE(show(pictures[0]));
    // Three requests but two renders: the second request for p0.png was met from the cache.
    EXPECT_EQ(renders, 2);
    EXPECT_FALSE(show(folder / "none.png"));
    EXPECT_EQ(pane.shownPath(), pictures[0]);  // a failed render leaves the pane as it was
    EXPECT_FALSE(show(folder / "none.png"));
    // The signal is also sent for a render that failed, so the two tries for none.png raise the
    // count from 2 to 4.
    EXPECT_EQ(renders, 4);  // failures are not cached
}

// Follows one mixed drop through its stages: the test of a single path, the list of candidates,
// the loader, and the message about what was left out.
TEST_F(FileListTest, DropTestTakesPictureFilesOnly) {
    const std::string upper = folder / "PHOTO.JPG";
    test::MakePicture(upper, 10, 10);
    // A folder with a picture's name shows that the extension alone does not decide.
    mkdir((folder / "pics.jpg").c_str(), 0755);
    mkdir((folder / "dir.d").c_str(), 0755);
    // Here the dot belongs to the folder and the file has no extension, so searching the whole
    // path for a dot would find a false one.
    test::WriteFileBytes(folder / "dir.d/photo", "x");
    test::WriteFileBytes(folder / "notes.txt", "x");
    test::WriteFileBytes(folder / "odd.s", "x");  // "s" occurs in the text: probed, not listed
    const struct {
        std::string path;
        bool taken;
    } cases[] = {
        {upper, true},
        {pictures[0], true},
        {folder / "pics.jpg", false},
        {folder / "dir.d/photo", false},
        {folder / "notes.txt", false},
        {folder / "odd.s", true},
        {folder / "ghost.png", false},
    };
    QList<QUrl> urls;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(IsDroppablePicture(c.path), c.taken) << c.path;
        // Four of the seven paths are expected as candidates: PHOTO.JPG, p0.png, the folder
        // pics.jpg and odd.s. The order is that of the drop.
        urls << QUrl::fromLocalFile(FromLocalPath(c.path));
        // A folder is a candidate too: the loader takes the pictures inside it.
        if (c.taken || platform::IsDirectory(c.path)) {
            expected.push_back(c.path);
        }
    }
    // A web address has no local path, so it must add nothing to the candidates even though its
    // name ends in ".png".
    urls << QUrl(QStringLiteral("https://example.org/a.png"));
    EXPECT_EQ(DroppedCandidates(urls), expected);

    QMimeData drop;
    drop.setUrls(urls);
    QString message;
    // Set up before the drop, because the message box holds up OnFilesDropped until it is
    // answered.
    test::AnswerModal<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        box->accept();
    });
    dialog.OnFilesDropped(drop);
    // Two candidates contribute nothing: pics.jpg is an empty folder, and odd.s passes the drop
    // test by name but cannot be read as a picture.
    EXPECT_EQ(Paths(dialog.files()), (std::vector<std::string>{upper, pictures[0]}));
    // The files left out, in one message: by the drop test, then those the loader could
    // not read; a missing file and a folder are not named.
    const QString expectedMessage =
        QStringList{QStringLiteral("These files are not pictures and were not added:"),
                    FromLocalPath(folder / "dir.d/photo"), FromLocalPath(folder / "notes.txt"),
                    FromLocalPath(folder / "odd.s")}
            .join(QLatin1Char('\n'));
    EXPECT_EQ(message, expectedMessage);
}

TEST_F(FileListTest, DropOnTheWindowLoadsOnceTheDropHasFinished) {
    // No control takes a drop itself, so a drop anywhere reaches the window.
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        // Qt offers a drag to the innermost widget that accepts drops, so a single accepting child
        // would take the drop away from the window.
        EXPECT_FALSE(child->acceptDrops()) << child->metaObject()->className();
    }
    ASSERT_TRUE(dialog.acceptDrops());
    QMimeData data;
    // The folder also contains p3.png, which is dropped by itself as well, so this covers the same
    // file arriving twice in one drop.
    data.setUrls({QUrl::fromLocalFile(FromLocalPath(pictures[3])),
                  QUrl::fromLocalFile(FromLocalPath(folder.path()))});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    // sendEvent delivers at once, so the event can live on the stack and its accepted state can be
    // read on the next line.
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&dialog, &drop);
    EXPECT_TRUE(dialog.files().empty());  // the loading dialog comes after the drop
    QCoreApplication::processEvents();    // runs the queued load, loading dialog and all
    // The dropped picture, then the pictures inside the dropped folder, each once.
    EXPECT_EQ(Paths(dialog.files()),
              (std::vector<std::string>{pictures[3], pictures[0], pictures[1], pictures[2],
                                        pictures[4], pictures[5]}));
}

TEST_F(FileListTest, DroppedFolderAddsThePicturesInsideItThroughTheLoadingDialog) {
    const std::string tree = folder / "tree";
    ASSERT_TRUE(platform::MakeDirectories(tree + "/sub").ok());
    test::MakePicture(tree + "/b.png", 8, 8);
    test::MakePicture(tree + "/sub/a.jpg", 8, 8);
    test::WriteFileBytes(tree + "/sub/notes.txt", "x");
    // Must exist before the drop, since it notes only Show events that come while it is installed.
    ShowWatch loader;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(FromLocalPath(tree))});
    // No answer is prepared for a message box here. The text file inside the folder therefore has
    // to be passed over without a message, or the modal box would hold up this call.
    dialog.OnFilesDropped(data);
    EXPECT_TRUE(loader.seen);
    EXPECT_EQ(Paths(dialog.files()),
              (std::vector<std::string>{tree + "/b.png", tree + "/sub/a.jpg"}));
}

TEST_F(FileListTest, DroppedFilesAreTakenAsACopyNeverMoved) {
    // A source that offers a move (Shift held) must not be told that the files were moved:
    // it could delete them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(FromLocalPath(pictures[4]))});
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(QPoint(100, 100), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    // Makes sure the case is the intended one: with Shift held and both actions offered, Qt
    // proposes a move. Without that the checks for a copy would prove nothing.
    ASSERT_EQ(enter.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // A drop event starts with the proposed action, so merely accepting it would report a move.
    // The handler has to set the copy action itself.
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    // Each event is a new object that starts from the proposed move again, so enter, move and drop
    // each need the copy action set.
    QDragMoveEvent move(QPoint(120, 120), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&dialog, &move);
    EXPECT_TRUE(move.isAccepted());
    EXPECT_EQ(move.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(120, 120), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&dialog, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    // Runs the load that the drop queued; before this the list is still empty.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog.files().size(), 1u);
    EXPECT_EQ(dialog.files()[0].szPath, pictures[4]);
}

TEST(FileFilters, SupportedTypesBecomeQtFilters) {
    QStringList filters = QtFileFilters(LoadStringText(IDS_IMAGE_FILTER));
    ASSERT_EQ(filters.size(), 23);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("All Supported files (*.bmp *.gif *.jpg")));
    EXPECT_TRUE(
        filters[0].endsWith(QStringLiteral("*.mef *.orf *.heic *.heif *.avif *.webp *.jxl)")));
    EXPECT_EQ(filters[19], QStringLiteral("HEIC&HEIF (*.heic *.heif)"));
    EXPECT_EQ(filters[21], QStringLiteral("WebP (*.webp)"));
    EXPECT_EQ(filters[22], QStringLiteral("JPEG XL (*.jxl)"));
    EXPECT_EQ(filters[3], QStringLiteral("JPG (*.jpg *.jpeg)"));
    EXPECT_EQ(filters[6], QStringLiteral("ICO&CUR (*.ico *.cur)"));
    // The input puts a name and its patterns between slashes, and the empty part at the end adds
    // no filter. "*.*" becomes "*" because taken literally it would leave out names without a dot.
    EXPECT_EQ(QtFileFilters("All Files (*.*)/*.*//"), QStringList{"All Files (*)"});
    // Only what follows the last dot of the last path part counts: "gz" here, and nothing for
    // "/a.b/c", whose dot is in the folder name.
    EXPECT_EQ(PathExtension("/a.b/c.tar.gz"), "gz");
    EXPECT_EQ(PathExtension("/a.b/c"), "");
    EXPECT_EQ(PathExtension("/a/c"), "");
    // The file is named "gif" and has no extension; the ".bmp" of its folder must not count. The
    // next check shows that letter case is ignored.
    EXPECT_FALSE(HasPictureExtension("/x.bmp/gif"));
    EXPECT_TRUE(HasPictureExtension("/x.bmp/a.GIF"));
}

// Three 8 x 8 pictures c0.png, c1.png, c2.png for the loading dialog to probe.
std::vector<std::string> ThreeSmallPictures(const test::TempFolder& folder) {
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        paths.push_back(folder / ("c" + std::to_string(i) + ".png"));
        test::MakePicture(paths.back(), 8, 8);
    }
    return paths;
}

TEST(LoadingDialog, ClosingItCancelsAndAddsNothing) {
    test::TempFolder folder;
    std::vector<std::string> candidates = ThreeSmallPictures(folder);
    std::vector<FileEntry> files;
    CDlgLoadFiles dialog(nullptr);
    // The dialog is given pointers and uses them during exec(), so both vectors must outlive that
    // call. Declaring them before the dialog ensures it.
    dialog.SetInput(&candidates, &files);
    // Starts as false, so the test also fails if the first file is never reported.
    bool stayedOpen = false;
    QObject::connect(&dialog, &CDlgLoadFiles::fileStarted, &dialog, [&](int index) {
        if (index == 0) {
            dialog.close();  // the worker waits in its report: it sees the cancel next
            QTest::keyClick(&dialog, Qt::Key_Escape);
            // Neither close() nor Escape may hide the dialog at once: they ask for a cancel, and
            // the window stays until the worker has stopped.
            stayedOpen = dialog.isVisible();
        }
    });
    dialog.exec();
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(files.empty());
    // exec() must not return before the worker has ended, as the worker uses vectors that belong
    // to the caller.
    EXPECT_FALSE(dialog.workerRunning());
}

TEST(LoadingDialog, ProgressRangeFollowsTheCount) {
    test::TempFolder folder;
    std::vector<std::string> candidates = ThreeSmallPictures(folder);
    std::vector<FileEntry> files;
    CDlgLoadFiles dialog(nullptr);
    dialog.SetInput(&candidates, &files);
    std::vector<int> values;
    // Reads the bar as each file is reported, so the bar must already stand at that file's index
    // when this handler runs.
    QObject::connect(&dialog, &CDlgLoadFiles::fileStarted, &dialog,
                     [&] { values.push_back(dialog.progressBar()->value()); });
    dialog.exec();
    // With three files the range ends at count - 1 = 2, so the values 0, 1, 2 are the file indexes
    // and the bar is full when the last file starts.
    EXPECT_EQ(dialog.progressBar()->maximum(), 2);
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(files.size(), 3u);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Loading..."));

    std::vector<std::string> one = {candidates[0]};
    std::vector<FileEntry> more;
    CDlgLoadFiles single(nullptr);
    single.SetInput(&one, &more);
    single.exec();
    // For one file count - 1 would be 0, and a QProgressBar with a range of 0 to 0 shows a busy
    // animation. The maximum is 100 instead, and the bar stays at 0 while the file still loads.
    EXPECT_EQ(single.progressBar()->maximum(), 100);
    EXPECT_EQ(single.progressBar()->value(), 0);
    EXPECT_EQ(more.size(), 1u);
}

}  // namespace
}  // namespace scalindo::ui
