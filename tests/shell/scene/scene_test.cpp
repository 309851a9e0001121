/*
 * Places components in a scene, draws them through a camera and compares pixels. A test puts its
 * things in with `Put`, changes them and draws again, either into the real window, where `Look`
 * and `ColourAt` read the result, or with `shell::Compose` into a frame whose blits can be
 * inspected one by one. A frame composed by hand uses a cache that the test owns, so that what the
 * cache kept from earlier frames is under the test's control. The counts of poses and labels
 * belong to no single cache, and are therefore read before and after the work and compared by
 * their growth.
 */
#include <QPainter>
#include <limits>

#include "engine/binding/property.h"
#include "engine/drawing/drawables.h"
#include "engine/motion/clip.h"
#include "shell/scene/composer.h"
#include "shell/scene/marks.h"
#include "shell/window.h"
#include "tests/support/journey/stage_test.h"

namespace vesk {
namespace {

// The top byte is the alpha, so these equal opaque pixels alone.
constexpr QRgb kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

/// Two units square, with a colour for each half.
Art Halves(std::string_view left, std::string_view right) {
    // The first rectangle fills the whole square and the second lies over its right half, so that
    // no gap between the two can show at the middle.
    return Format(R"(<svg viewBox="0 0 40 40"><rect width="40" height="40" fill="{0}"/>)"
                  R"(<rect x="20" width="20" height="40" fill="{1}"/></svg>)",
                  left, right);
}

/// What a blit copies, whether it is kept as an image or as its painted runs.
QImage PixelsOf(const shell::SceneFrame::Blit& blit) {
    // `runs` is null for a blit that is kept as an image.
    return blit.runs ? blit.runs->ToImage() : blit.image;
}

class SceneTest : public test::StageTest {
protected:
    // The member `camera` is initialised before this body runs, and after the base has set up the
    // stage that the camera's object needs.
    SceneTest() { camera.LookAt({0, 0, 0}); }

    // Makes a new object for each call, so that two things put in one place still move and die
    // apart. Further components and children are added through the `Object()` of what it returns.
    template <class T, class... Arguments>
    T& Put(Vec3 position, Arguments&&... arguments) {
        SceneObject& object = SceneObject::Create("thing");
        object.LocalPosition = position;
        return object.Add<T>(std::forward<Arguments>(arguments)...);
    }

    // Runs frames before it grabs the window, so that what a test has just changed is in the
    // picture.
    QImage Look() {
        Frames();
        return shell.GetWindow().grabWindow();
    }

    /// The colour of the window where the camera says that a point of the scene is.
    QRgb ColourAt(Vec3 point) {
        const QImage image = Look();
        // `Project` answers in canvas units with y counted from the foot, while the image has
        // device pixels counted from the top: at a ratio of 1 in a window 720 high, a y of 260 is
        // read from row 460.
        const Vec3 at = camera.Project(point) * static_cast<float>(shell.GetWindow().PixelRatio());
        return image.pixel(static_cast<int>(at.x), image.height() - static_cast<int>(at.y));
    }

    Camera& camera = SceneObject::Create("camera").Add<Camera>();
};
VESK_IN_LANDSCAPE(SceneTest);

TEST_P(SceneTest, ThingsAreDrawnByOrderAndThenFromFarToNear) {
    // Both halves have the same colour, so that it does not matter on which side of the middle a
    // point falls.
    Sprite& near = Put<Sprite>({0, 0, -0.3f}, Halves("red", "red"));
    Sprite& far = Put<Sprite>({0, 0, 0.3f}, Halves("blue", "blue"));
    EXPECT_EQ(ColourAt({0, 1, 0}), kRed);
    far.Object().LocalPosition.y = 0.7f;
    EXPECT_EQ(ColourAt({0, 1.4f, 0}), kRed) << "being lifted brings nothing forward";
    // The order is compared before the depth, so the sprite that is farther away now covers the
    // nearer one.
    far.Order = DrawOrder::kEffect;
    EXPECT_EQ(ColourAt({0, 1.4f, 0}), kBlue);
    // The object leaves the layers that this camera draws, though its order would still put it in
    // front.
    far.Object().Layer = Layers::kRawImage;
    EXPECT_EQ(ColourAt({0, 1.4f, 0}), kRed);
    // With the near sprite disabled as well, neither of the two is left at this point.
    near.SetEnabled(false);
    EXPECT_NE(ColourAt({0, 1.4f, 0}), kRed);
}

TEST_P(SceneTest, ABlitterPaintsJustWhatItsClipLeavesOpenAsItIsOrMirrored) {
    QImage picture(30, 30, QImage::Format_ARGB32_Premultiplied);
    // Gives every pixel a colour of its own, so that a copy that is off by one pixel cannot pass:
    // the pixel at (5, 2) has i = 65 and becomes 0xff0041ff. The largest i, 899, spills into the
    // lowest bits of red and leaves blue and alpha alone.
    for (int i = 0; i < 30 * 30; ++i) picture.setPixel(i % 30, i / 30, kBlue | i << 8);
    const auto paint = [&](const std::function<void(QPainter&)>& draw) {
        QImage canvas(60, 60, QImage::Format_RGB32);
        canvas.fill(kRed);
        QPainter painter(&canvas);
        // The ellipse gives the rows of the clip different lengths, and the rectangle cut out of
        // it splits some rows in two. The clip is set before the translation and so stays in
        // canvas pixels, while the picture drawn at (9, 2) lands at (12, 9), with the hole inside
        // it and corners beyond the ellipse.
        painter.setClipRegion(QRegion(5, 5, 40, 40, QRegion::Ellipse) - QRect(20, 20, 6, 9));
        painter.translate(3, 7);
        draw(painter);
        // The painter must let go of the canvas before the canvas is handed out.
        painter.end();
        return canvas;
    };
    EXPECT_EQ(paint([&](QPainter& painter) { shell::Blitter(painter, {0, 0, 50, 50}).Draw({9, 2}, picture); }),
              paint([&](QPainter& painter) { painter.drawImage(9, 2, picture); }));
    // Smoothing is asked for on this side alone: at whole pixels it must not blend anything, so
    // the result still equals the plain drawing of a picture that was mirrored beforehand.
    EXPECT_EQ(paint([&](QPainter& painter) {
                  painter.setRenderHint(QPainter::SmoothPixmapTransform);
                  shell::Blitter(painter, {0, 0, 50, 50}).Draw({9, 2}, picture, /*mirrored=*/true);
              }),
              paint([&](QPainter& painter) { painter.drawImage(9, 2, picture.mirrored(true, false)); }));
}

TEST_P(SceneTest, ASpriteIsMirroredTintedAndScaledWithSharpEdgesInAnyWindow) {
    Sprite& sprite = Put<Sprite>({3, 0, 2}, Halves("white", "blue"));
    sprite.Mirrored = true;
    // The tint multiplies each channel: white becomes magenta, 0xffff00ff, and blue stays as it
    // is. Mirroring brings the blue half to the left.
    sprite.Tint = {255, 0, 255};
    sprite.Object().LocalScale = Vec3(2);
    // The last size has other proportions than the first two, and the second scales the scene by
    // one and a half.
    for (const QSize size : {QSize(1280, 720), QSize(1920, 1080), QSize(1000, 800)}) {
        shell.GetWindow().resize(size);
        // The halves meet at x = 3. The points lie 0.1 and 0.15 units to either side of it, and an
        // exact match there means that scaling has not blended the colours across the edge.
        EXPECT_EQ(ColourAt({2.9f, 3.8f, 2}), kBlue);
        EXPECT_EQ(ColourAt({3.15f, 3.8f, 2}), 0xffff00ff);
    }
}

/// A prop with clear parts is kept as its painted runs, and a tint still colours it.
TEST_P(SceneTest, APropWithClearPartsIsKeptAsItsRunsAndStillTinted) {
    Sprite& prop =
        Put<Sprite>({0, 0, 0}, Art(R"(<svg viewBox="0 0 40 40"><circle cx="20" cy="20" r="12" fill="white"/></svg>)"));
    prop.Tint = {255, 0, 0};
    EXPECT_EQ(ColourAt({0, 1, 0}), kRed);
    // The circle has a radius of 12 in a box of 40, which is 0.6 units around (0, 1) in a sprite
    // two units wide. This point is about 1.27 units from there, so the sprite leaves it clear.
    EXPECT_NE(ColourAt({-0.9f, 1.9f, 0}), kRed) << "a clear corner";
    shell::ArtCache cache;
    const shell::SceneFrame frame = shell::Compose(camera, {1280, 720}, 1, cache);
    EXPECT_TRUE(
        std::ranges::any_of(frame.blits, [](const shell::SceneFrame::Blit& blit) { return blit.runs != nullptr; }));
}

TEST_P(SceneTest, ALargeGroundHasNoSeamsAndStaysWithinTheCachesBudget) {
    // The colours meet at x = 1000, so that the views below, which stay under 900, should be lime
    // from edge to edge.
    Put<GroundPicture>({0, 0, 0}, Halves("lime", "blue"), Vec2(2000, 2000));
    shell::ArtCache cache;
    // The odd step makes the pieces of the ground fall at different fractions of a pixel in the 24
    // views, where a seam would show as a pixel of another colour.
    for (float x = 40; x < 900; x += 37.3f) {
        camera.LookAt({x, 0, x});
        const QImage image = shell::Compose(camera, {1280, 720}, 1, cache).ToImage();
        QImage plain(image.size(), image.format());
        plain.fill(kGreen);
        ASSERT_EQ(image, plain) << x;
    }
    // The one cache has served all the views above, so it must have dropped rasters of places left
    // behind to stay within 48 MiB.
    EXPECT_LE(cache.RasterBytes(), 48 << 20);

    // At the far edge of the ground, near z = 2000, the points are a fraction of a unit from the
    // line between the colours and from the edge itself, which shows that the picture is neither
    // shifted nor stretched.
    camera.LookAt({1000, 0, 1995});
    EXPECT_EQ(ColourAt({999.8f, 0, 1999.7f}), kGreen);
    EXPECT_EQ(ColourAt({1000.2f, 0, 1999.7f}), kBlue);
    EXPECT_NE(ColourAt({1000.2f, 0, 2000.3f}), kBlue);
}

TEST_P(SceneTest, APuppetFollowsItsClipItsFacingAndItsWeapon) {
    Puppet& puppet = Put<Puppet>({0, 0, 0}, "puppets/武将系列/关羽.json");
    puppet.Player = puppet.Object().Add<ClipPlayer>();
    puppet.Weapon = puppet.Object().AddChild("weapon");
    const QImage standing = Look();
    puppet.Object().LocalRotation = Euler(0, 270, 0);
    // The cut-out runs from column 540 to 740, evenly around the middle of a window 1280 wide
    // where the puppet stands, so that mirroring it mirrors the puppet in place.
    EXPECT_EQ(Look().copy(540, 160, 200, 180).mirrored(true, false), standing.copy(540, 160, 200, 180));

    puppet.Object().LocalRotation = Euler(0, 90, 0);
    ASSERT_EQ(Look(), standing);
    // The picture must change when the weapon goes, which also shows that the weapon was drawn
    // until now.
    puppet.Weapon->SetActive(false);
    EXPECT_NE(Look(), standing);

    // A point far from the puppet gives the colour of the bare background to compare with.
    const QRgb nothing = ColourAt({20, 0, 0});
    EXPECT_NE(ColourAt({0, 3, 0}), nothing);
    puppet.Player->Play({.name = "die"});
    Pass(1);
    // The fallen figure has left the height of its head and lies to the left, close to the ground.
    EXPECT_EQ(ColourAt({0, 3, 0}), nothing);
    EXPECT_NE(ColourAt({-2, 0.3f, 0}), nothing);
}

/// A pose drawn ahead, and one that the crew draws while the rest is composed, are what would have been drawn in
/// place, and stand where and as near as a pose at hand would: a cache that is new to each frame draws all of its
/// overlapping figures that way.
TEST_P(SceneTest, APoseDrawnAheadIsTheOneThatWouldHaveBeenDrawnInPlace) {
    Puppet& puppet = Put<Puppet>({0, 0, 0}, "puppets/武将系列/关羽.json");
    puppet.Tint = {255, 200, 160};
    for (Puppet* figure : {&puppet, &Put<Puppet>({0.4f, 0, -0.3f}, "puppets/武将系列/关羽.json"),
                           &Put<Puppet>({-0.5f, 0, 0.2f}, "puppets/武将系列/关羽.json")}) {
        figure->Player = figure->Object().Add<ClipPlayer>();
        figure->Player->Play({.name = "walk", .length = 0.6f, .loops = true, .fade = 0});
    }
    // One of the figures faces the other way, so that mirrored poses are compared too.
    puppet.Object().LocalRotation = Euler(0, 270, 0);
    shell::ArtCache cache;
    // The count is shared by all caches, so only its growth from here on says anything about this
    // test.
    const int64_t ahead = shell::ArtCache::Poses().ahead;
    // Twice round the loop: the first time its poses are drawn ahead, the second they are kept.
    for (int frame = 0; frame < 36; ++frame) {
        Frames();
        const QImage drawn = shell::Compose(camera, {1280, 720}, 1, cache).ToImage();
        // Made anew for each frame, this cache has no pose at hand, whereas `cache` carries its
        // poses from frame to frame.
        shell::ArtCache in_place;
        ASSERT_EQ(drawn, shell::Compose(camera, {1280, 720}, 1, in_place).ToImage()) << frame;
    }
    EXPECT_GE(shell::ArtCache::Poses().ahead - ahead, 8) << "most of the loops' poses were drawn ahead";
}

TEST_P(SceneTest, NumbersThatMakeNoSenseDrawNothing) {
    // Taken before anything is put in, as the picture that must remain.
    const QImage empty = Look();
    for (const float odd : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1e30f}) {
        // Each odd value goes once into a position, a scale, a ground's size, a bar's depth and
        // fill, and a sprite's size. The things stay in the scene, so the single comparison at the
        // end covers all fifteen.
        Put<Puppet>({odd, 0, 0}, "puppets/武将系列/关羽.json");
        Put<TextLabel>({0, 0, 0}, "名").Object().LocalScale = Vec3(odd);
        Put<GroundPicture>({0, 0, 0}, Halves("red", "red"), Vec2(odd));
        Put<StatusBar>({0, 0, odd}, Color{}).Fill = odd;
        Put<Sprite>({0, 0, 0}, Halves("red", "red")).Size = Vec2(odd, 0);
    }
    EXPECT_EQ(Look(), empty);
}

TEST_P(SceneTest, NamesOfOneObjectGiveWayTogetherAndANameUnderAControlFades) {
    const auto name = [&](Vec3 place, const char* text, int rank) -> TextLabel& {
        TextLabel& label = Put<TextLabel>(place, text);
        label.LayoutRank = rank;
        return label;
    };
    // The hero and the other name stand in one place and must collide; the higher rank decides
    // which of them keeps it.
    const TextLabel& hero = name({0, 0, 0}, "测试侠客", 2);
    const TextLabel& npc = name({0, 0, 0}, "荀主簿", 1);
    // A second label on the same object, which has to move by the same distance as the name above
    // it.
    TextLabel& title = npc.Object().Add<TextLabel>("招贤纳士");
    title.Offset.y = -1.6f;
    title.LayoutRank = 1;
    const TextLabel& passer_by = name({-20, 0, 0}, "路人", 1);
    // Deep under it, in canvas units: the name's foot is at (240, 360).
    const Rect panel{100, 250, 300, 250};

    for (const qreal ratio : {1.0, 2.0}) {
        shell::ArtCache cache;
        LabelLayout layout;
        const QSize pixels = QSize(1280, 720) * ratio;
        const auto blits_of = [&](const shell::SceneFrame& frame) {
            std::vector<shell::SceneFrame::Blit> blits;
            for (const TextLabel* label : std::initializer_list<const TextLabel*>{&hero, &npc, &title, &passer_by}) {
                // A label's blit is found by its pixels: the label is drawn alone at the zoom of
                // the frame, and as the four texts differ, the match can be no other label.
                const QImage image = shell::DrawLabel(*label, Camera::kStandardZoom * ratio).image;
                const auto found = std::ranges::find(frame.blits, image, PixelsOf);
                EXPECT_NE(found, frame.blits.end());
                // An empty blit takes the place of one that was not found, so that the indices
                // still stand for hero, name, title and passer-by in that order.
                blits.push_back(found != frame.blits.end() ? *found : shell::SceneFrame::Blit());
            }
            return blits;
        };
        const auto box = [](const shell::SceneFrame::Blit& blit) { return QRect(blit.at, blit.Size()); };

        // Composed without a `LabelRoom`, labels stay where their objects put them, which is the
        // reference for every shift below.
        const auto natural = blits_of(shell::Compose(camera, pixels, ratio, cache));
        // Unless the two names overlap here, there is no conflict for the layout to solve and the
        // checks below would prove nothing.
        ASSERT_TRUE(box(natural[0]).intersects(box(natural[1]))) << ratio;
        const auto laid_out =
            blits_of(shell::Compose(camera, pixels, ratio, cache, shell::LabelRoom{layout, {&panel, 1}}));
        EXPECT_EQ(laid_out[0].at, natural[0].at) << ratio;
        EXPECT_EQ(laid_out[0].alpha, 1);
        const QPoint shift = laid_out[1].at - natural[1].at;
        EXPECT_NE(shift, QPoint()) << ratio;
        EXPECT_EQ(laid_out[2].at - natural[2].at, shift) << "the title goes with its name";
        for (const int moved : {1, 2}) EXPECT_FALSE(box(laid_out[0]).intersects(box(laid_out[moved]))) << ratio;
        EXPECT_EQ(laid_out[3].at, natural[3].at) << ratio;
        // The name under the panel keeps its place and is drawn fainter, rather than being pushed
        // out from under it.
        EXPECT_FLOAT_EQ(laid_out[3].alpha, LabelLayout::kFaded) << ratio;
    }
}

TEST_P(SceneTest, ASpeechBubbleAtTheEdgeSlidesIntoTheViewAndANameDoesNot) {
    shell::ArtCache cache;
    const QSize pixels(1280, 720);
    const auto blit_of = [&](const TextLabel& label) {
        const QImage image = shell::DrawLabel(label, Camera::kStandardZoom).image;
        const shell::SceneFrame frame = shell::Compose(camera, pixels, 1, cache);
        const auto found = std::ranges::find(frame.blits, image, PixelsOf);
        return found != frame.blits.end() ? std::optional(*found) : std::nullopt;
    };
    // Just inside each edge of the view, so that half of a text hangs over it.
    const float unit = camera.Project({1, 0, 0}).x - camera.Project({0, 0, 0}).x;
    // The distance from the scene's middle to a point ten pixels inside the view, turned from
    // pixels into units: with the middle at 640 and 20 pixels to a unit, it is 630 / 20 = 31.5.
    const float edge = (camera.Project({0, 0, 0}).x - 10) / unit;
    for (const float x : {-edge, edge}) {
        TextLabel& bubble = Put<TextLabel>({x, 0, 0}, "今天的签到领了没有？");
        bubble.Bubble = Color{0xFB, 0xF4, 0xE2};
        // The same words without a bubble behind them. The pixels differ, so `blit_of` cannot take
        // one label for the other.
        TextLabel& name = Put<TextLabel>({x, 0, 0}, "今天的签到领了没有？");
        const auto said = blit_of(bubble);
        ASSERT_TRUE(said) << x;
        EXPECT_TRUE(QRect({}, pixels).contains(QRect(said->at, said->Size()))) << x;
        const auto named = blit_of(name);
        ASSERT_TRUE(named) << x;
        EXPECT_FALSE(QRect({}, pixels).contains(QRect(named->at, named->Size()))) << x;
        // Both go before the other edge has its turn, so that each composition holds one pair.
        bubble.Object().Destroy();
        name.Object().Destroy();
    }
}

/// The names of the most players that the client keeps, at the world camera's greatest zoom, take more room than the
/// general cache of rasters has: a cache that made room by what was used longest ago would draw every one of them
/// again in each frame. Walking apart changes none of them.
TEST_P(SceneTest, NoFrameDrawsANameOfTheLargestCrowdAgainThatTheFrameBeforeDrew) {
    constexpr int kCrowd = 2000;
    constexpr int kRows = 40;
    camera.Zoom = 1.5f * Camera::kStandardZoom;
    std::vector<TextLabel*> names;
    for (int i = 0; i < kCrowd; ++i) {
        // Fills a grid column by column, relying on whole division: for i = 85 the column is 2 and
        // the row 5, which gives x = -18.4 and z = -7.5.
        const Vec3 place(float(i / kRows) * 0.8f - 20, 0, float(i % kRows) * 0.5f - 10);
        // The number makes every text different, so that no two names can share a raster.
        names.push_back(&Put<TextLabel>(place, Format("少侠{0}", i)));
    }
    shell::ArtCache cache;
    const auto compose = [&] { return shell::Compose(camera, {1280, 720}, 1, cache); };
    int64_t drawn = shell::ArtCache::Labels().drawn;
    const shell::SceneFrame first = compose();
    ASSERT_GE(std::ssize(first.blits), kCrowd / 2) << "most of the crowd is in view";
    // Each name is drawn exactly once for the first frame, and none is drawn twice because the
    // store ran out of room.
    EXPECT_EQ(shell::ArtCache::Labels().drawn - drawn, kCrowd);
    EXPECT_TRUE(compose() == first) << "each name is copied as it was drawn";

    // Moves neighbours by three units in opposite directions. The texts and the zoom stay the
    // same, so the rasters must still serve.
    for (TextLabel* name : names) name->Object().LocalPosition.x += name->Serial() % 2 ? 3 : -3;
    drawn = shell::ArtCache::Labels().drawn;
    // The frame has to differ, or the names would not have moved and the count below would mean
    // nothing.
    EXPECT_FALSE(compose() == first);
    EXPECT_EQ(shell::ArtCache::Labels().drawn - drawn, 0);
    EXPECT_LE(cache.LabelBytes(), shell::LabelStore::kMostBytes) << "the store's room in a view of this size";
}

// Gives the layout its camera by the name "Overhead". It holds a handle, as the camera is
// destroyed while the layout still shows it.
struct Overview : Component {
    Property<Handle<Camera>> Overhead{this, "Overhead"};
};

TEST_P(SceneTest, ALayoutShowsAnotherCameraWithinItsClipAndACaptureIsAJpeg) {
    Put<GroundPicture>({500, 0, 500}, Halves("lime", "blue"), Vec2(100, 100));
    Camera& overhead = SceneObject::Create("overhead").Add<Camera>(CameraUse::Image);
    overhead.OrthographicSize = 50;
    overhead.TextureSize = Vec2(300, 300);
    // Looks at the middle of the ground, where lime meets blue at x = 550.
    overhead.LookAt({550, 0, 550}, 90, 50);
    Overview& overview = SceneObject::Create("overview").Add<Overview>();
    overview.Overhead = overhead;
    Open("tests/shell/scene/fixtures/Overview.qml", overview);
    Pass(0.5f);

    const QImage window = Look();
    EXPECT_EQ(window.pixel(21, 21), kGreen);
    EXPECT_EQ(window.pixel(168, 218), kBlue);
    // Just to the right of the clip, where the picture must have ended although column 168 still
    // shows it.
    EXPECT_NE(window.pixel(172, 100), kBlue);

    const QImage capture = QImage::fromData(QByteArray::fromStdString(overhead.CaptureJpeg()), "JPEG");
    ASSERT_EQ(capture.size(), QSize(300, 300));
    // JPEG does not keep colours exactly, so a strong blue is asked for instead of an equal one.
    EXPECT_GT(qBlue(capture.pixel(280, 20)), 240);

    // The layout must cope with a camera that goes away, and stop showing its last picture.
    overhead.Object().Destroy();
    EXPECT_NE(Look().pixel(21, 21), kGreen);
}

}  // namespace
}  // namespace vesk
