/*
 * Renders the window and its widgets into images and checks captions, stacking, animation and
 * repainting by their pixels. A test typically writes to the form's controls, calls showChanges so
 * that the window takes the new values over, and then grabs an image to compare with an earlier
 * one or with a picture drawn separately. Positions on the form are in units of 15 to the pixel,
 * so a Left of 1080 is pixel 72. Expected pixel positions are written for a screen with one device
 * pixel per unit.
 */
#include "open_window.h"

#include <QAccessible>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

namespace desktop {
namespace {

using Captions = OpenWindow;
using Looks = OpenWindow;

// Renders the widget with its children directly, so other windows cannot cover it. The image is in
// device pixels and can be larger than the widget's own size.
QImage shown(QWidget& widget) {
    return widget.grab().toImage();
}

// How many pixels of the image satisfy the test.
int countPixels(const QImage& image, const std::function<bool(QPoint, QRgb)>& test) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += test({x, y}, image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The box round all that differs between two looks of a widget, in pixels of 1/96 inch.
QSizeF extentOfChange(const QImage& before, const QImage& after) {
    // Starts out null, and uniting a null rectangle with a pixel gives just that pixel. Two equal
    // images therefore have an extent of zero. Both images must have the same size.
    QRect box;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return QSizeF(box.size()) / before.devicePixelRatio();
}

// Gives each label all the height that it could want: what it draws then must be on the screen.
TEST_F(Captions, NoLabelIsCutOffOrCovered) {
    // The panel starts hidden, and the loop below skips labels that are not visible.
    form.Frame1.Visible = true;
    form.Labelscore.Caption = "123450";
    showChanges();
    const QImage screen = shown(window);

    int captions = 0;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisible()) {
            continue;
        }
        ++captions;
        // The screen was grabbed before this, so it still holds the label as the player sees it,
        // while the label itself now draws its text uncut.
        label->resize(label->width(), 400);
        const QPoint corner = label->mapTo(&window, QPoint()) * window.devicePixelRatio();
        const QRgb paper = label->palette().window().color().rgb();
        // Text counts as ink when it is clearly lighter than the label's background, which leaves
        // out the background and the faintest edges of letters.
        const auto isInk = [paper](QRgb color) { return qGray(color) > qGray(paper) + 20; };
        // An ink pixel is lost if its place lies outside the window or shows another colour there,
        // as it does when another control covers it.
        const int lost = countPixels(shown(*label), [&](QPoint point, QRgb color) {
            return isInk(color) &&
                   !(screen.valid(corner + point) && screen.pixel(corner + point) == color);
        });
        EXPECT_EQ(lost, 0) << label->text().toStdString();
        EXPECT_GE(label->font().pixelSize(), 8) << label->text().toStdString();
    }
    // Keeps the loop from passing because it skipped labels that should have been checked.
    EXPECT_EQ(captions, 7);
}

TEST_F(Captions, ButtonTextIsBlackOrGreyAndClearOfTheEdges) {
    const auto isBlack = [](QPoint, QRgb color) { return qGray(color) < 90; };
    for (const runtime::CommandButton* button : form.all<runtime::CommandButton>()) {
        SCOPED_TRACE(button->Caption);
        ButtonView& view = viewOf(*button);
        // A focus frame could add dark pixels that are not text.
        view.clearFocus();
        const QImage face = shown(view);
        const int edge = qRound(4 * face.devicePixelRatio());
        // Cuts off four units on each side, so that the button's dark border is not taken for
        // text.
        const QImage middle = face.copy(face.rect().adjusted(edge, edge, -edge, -edge));
        // Works both ways: an enabled button must have some dark pixels, a disabled one must have
        // none.
        EXPECT_EQ(countPixels(middle, isBlack) > 0, button->Enabled);

        const QRect text = view.fontMetrics().boundingRect(
            view.rect(), Qt::TextWordWrap | Qt::TextShowMnemonic, view.text());
        EXPECT_TRUE(view.rect().contains(text));
    }
}

TEST_F(Captions, ButtonsShowMarksAsUnderlinesAndWrapAtALegibleSize) {
    for (const runtime::CommandButton* button : form.all<runtime::CommandButton>()) {
        SCOPED_TRACE(button->Caption);
        ButtonView& view = viewOf(*button);
        const QString words = QString::fromStdString(button->Caption).remove('&');
        const QString spoken =
            QAccessible::queryAccessibleInterface(&view)->text(QAccessible::Name);
        EXPECT_EQ(spoken.toStdString(), words.toStdString());

        const QImage marked = shown(view);
        // Changes the widget's text and not the control's Caption. Of the three images, marked and
        // unmarked differ just by the underlines, unmarked and blank just by the words.
        view.setText(words);
        const QImage unmarked = shown(view);
        view.setText({});
        const QImage blank = shown(view);

        const qreal marksHeight = extentOfChange(unmarked, marked).height();
        EXPECT_EQ(marksHeight > 0, button->Caption != words.toStdString());
        // An underline is at most two pixels high. If the mark also shifted or rewrapped the
        // words, the differing box would be far higher.
        EXPECT_LE(marksHeight, 2);

        const qreal wordsHeight = extentOfChange(blank, unmarked).height();
        // These two captions need a second line, and 16 pixels is more than one line of such small
        // text would cover.
        const bool isLong = button == &form.Command2 || button == &form.Command3;
        EXPECT_GE(wordsHeight, isLong ? 16 : 6);
        EXPECT_GE(view.font().pixelSize(), 8);
    }
}

TEST_F(Looks, TheWindowHasItsFixedSizeTitleIconAndCursor) {
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(window.windowHandle()->minimumSize(), QSize(592, 272));
    EXPECT_EQ(window.windowHandle()->maximumSize(), QSize(592, 272));
    EXPECT_EQ(window.windowHandle()->title().toStdString(), "Orbilune");

    const auto picture = [](const char* name) { return QPixmap(picturePath(name)).toImage(); };
    EXPECT_EQ(window.windowHandle()->icon().pixmap(48).toImage(), picture("icon.ico"));
    EXPECT_EQ(window.cursor().pixmap().toImage(), picture("cursor.cur"));
    EXPECT_EQ(window.cursor().hotSpot(), QPoint(0, 0));
}

TEST_F(Looks, TheFocusShowsFromTheStart) {
    const QImage focused = shown(viewOf(form.Command1));
    key(Qt::Key_Tab);
    const int changed = countPixels(shown(viewOf(form.Command1)), [&](QPoint point, QRgb color) {
        // Counts pixels that get much lighter once the focus has left, which are the dark ones of
        // the focus mark.
        return qGray(color) - qGray(focused.pixel(point)) > 80;
    });
    EXPECT_GT(changed, 200);
}

TEST_F(Looks, ControlsLieInTheirDrawingOrder) {
    // Each in turn comes to the bottom lane, and has to cover those that came before.
    const QRect cell(73, 232, 32, 33);
    QImage before = shown(window).copy(cell);
    for (runtime::Image* sprite : {&form.Image2, &form.Imagering1, &form.Imagekestro}) {
        sprite->Left = 1080;
        sprite->Top = 3480;
        sprite->Visible = true;
        showChanges();

        Picture picture(sprite->Picture, sprite->Stretch ? QSize(33, 33) : QSize());
        // Paints onto the expected image of the round before, so it builds up the same stack of
        // sprites that the window should show.
        QPainter(&before).drawPixmap(-1, 0, picture.currentFrame(1));
        EXPECT_EQ(shown(window).copy(cell), before) << sprite->Picture;
    }
    const QRgb purple = qRgb(128, 0, 128);
    EXPECT_EQ(shown(window).pixel(72, 100), purple) << "Label4 covers the field's first pixels";
    EXPECT_NE(shown(window).pixel(456, 165), purple) << "the field covers the start of Label1";
    // childAt returns the topmost widget at a point, so this checks who gets the mouse as well as
    // who is seen.
    EXPECT_EQ(window.childAt(30, 136), &viewOf(form.Commanddown));

    key(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(shown(window).pixel(76, 248), qRgb(255, 255, 0)) << "the panel covers the hero";
    EXPECT_EQ(shown(window).pixel(400, 250), qRgb(0, 0, 0)) << "Label6 covers Label5";
    EXPECT_EQ(window.childAt(430, 240), &viewOf(form.Command5));
}

TEST_F(Looks, ACollectedRingIsGoneUntilItEntersAgain) {
    runtime::Image& ring = form.Imagering1;
    const QImage sky = Picture(form.Imagebackground.Picture, {}).currentFrame(1).toImage();
    const auto showsRing = [&] {
        showChanges();
        // The ring's 33-pixel square less one pixel on each side. It is computed anew on each call
        // because the ring moves during the test.
        const QRect cell(qRound(ring.Left / 15) + 1, qRound(ring.Top / 15) + 1, 31, 31);
        // The field starts at pixel (72, 8) of the window, so the shift finds the same spot in the
        // background picture. For a ring at (1080, 600) the cell starts at (73, 41), which is (1,
        // 33) in the picture.
        return shown(window).copy(cell) != sky.copy(cell.translated(-72, -8));
    };
    ring.Left = 1080;
    ring.Top = 600;
    EXPECT_TRUE(showsRing());
    // The hero goes from the top lane to Top 600, where the ring lies, and collects it.
    form.Commanddown.Click(); // With no game started the hero is hidden, and covers nothing.
    EXPECT_FALSE(showsRing());
    // The world tick takes the ring out of the hero's column and back to the far side, where it is
    // visible again.
    form.Timergame.Timer();
    EXPECT_TRUE(showsRing());
}

TEST_F(Looks, RingsGlintOnlyWhileATimerRuns) {
    const auto ring = [&] { return window.grab({392, 72, 33, 33}).toImage(); };
    const auto staysStill = [&] {
        const QImage before = ring();
        QTest::qWait(250);
        return ring() == before;
    };
    EXPECT_TRUE(staysStill());

    const QImage first = ring();
    form.Timerplusspeed.Enabled = true; // This one moves nothing.
    showChanges();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ring() != first; }));

    form.Timerplusspeed.Enabled = false;
    showChanges();
    EXPECT_TRUE(staysStill());
}

TEST_F(Looks, APictureFollowsTheWindowToADenserScreen) {
    Picture moved(form.Image1.Picture, {33, 33});
    // Asking for the plain scale first matters: the frame made for it must not be handed out again
    // for the denser one.
    moved.currentFrame(1);
    const QImage dense = moved.currentFrame(2).toImage();
    EXPECT_EQ(dense.size(), QSize(66, 66));
    EXPECT_EQ(dense, Picture(form.Image1.Picture, {33, 33}).currentFrame(2).toImage());
}

TEST_F(Looks, OnlyWhatChangedIsRedrawn) {
    struct PaintWatcher : QObject {
        QRegion painted;
        // Installed on the application, this sees the paint events of every widget. It shifts
        // their regions into window coordinates and returns false so that painting goes on as
        // usual.
        bool eventFilter(QObject* object, QEvent* event) override {
            if (const auto* paint = dynamic_cast<QPaintEvent*>(event)) {
                const auto* widget = dynamic_cast<QWidget*>(object);
                painted += paint->region().translated(widget->mapTo(widget->window(), QPoint()));
            }
            return false;
        }
    } watcher;
    // Lets paints still pending from the opening of the window pass before watching starts.
    QApplication::processEvents();
    application.installEventFilter(&watcher);

    form.Image3.Left -= 480;
    showChanges();
    QApplication::processEvents();
    // A move of 480 units is 32 pixels. The old place at x = 232 and the new one at 200, each 33
    // wide, together span 65 pixels, and nothing else may be repainted.
    EXPECT_EQ(watcher.painted, QRegion(200, 8, 65, 33));
}

TEST_F(Looks, AllPicturesAreBuiltIn) {
    const struct {
        std::string name;
        QSize size;
        int frames;
        bool transparent;
    } pictures[]{{form.Icon, {48, 48}, 1, true},
                 {form.MouseIcon, {32, 32}, 1, true},
                 {form.Imagekestro.Picture, {40, 42}, 1, true},
                 {form.Image1.Picture, {30, 30}, 1, true},
                 {form.Imagering1.Picture, {106, 100}, 10, true},
                 {form.Imagebackground.Picture, {385, 257}, 1, false},
                 {form.Imagelogo.Picture, {456, 346}, 1, false},
                 {form.Commandup.Picture, {40, 40}, 1, false}};
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        QImageReader reader(picturePath(picture.name));
        EXPECT_EQ(reader.imageCount(), picture.frames);
        const QImage image = reader.read();
        ASSERT_EQ(image.size(), picture.size);
        // The top right corner stands for the whole picture: it must be fully transparent just in
        // the pictures marked so.
        EXPECT_EQ(image.pixelColor(image.rect().topRight()).alpha() == 0, picture.transparent);
    }
}

} // namespace
} // namespace desktop
