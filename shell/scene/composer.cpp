#include "shell/scene/composer.h"

#include <QPainter>
#include <cstring>

#include "engine/core/clock.h"
#include "engine/drawing/drawables.h"
#include "engine/motion/clip.h"
#include "shell/scene/crew.h"
#include "shell/scene/marks.h"

namespace vesk::shell {
namespace {

/// The ground is drawn and kept in tiles of this side. Smaller tiles hold less of what lies beyond the view: a view of
/// 1280 by 720 touches up to 6 by 4 of them, under two views' worth, where tiles of 512 pixels came to more than
/// three; and one is drawn in under a third of the time.
constexpr int kTileSide = 256;
/// Scales and spins are rounded to steps, so that a tween makes a few rasters and not one for each frame.
constexpr double kScaleStepsPerDoubling = 16;
constexpr double kSpinStep = 5;
constexpr double kBarSteps = 100;
constexpr int kNewPosesAFrame = 4;
constexpr uint64_t kPhaseStride = 7;
/// Figures and labels reach no farther from their anchor, in scene units.
constexpr double kReach = 10;
/// What is larger, or farther off, in pixels is not drawn.
constexpr double kLargestUnit = 2000;
constexpr double kFarthest = 1e8;
/// The depth of the bands round the view that labels keep out of, in canvas units.
constexpr float kBeyond = 1000;

enum class Kind { Backdrop, Tile, Pose, Shadow, Sprite, Label, Bar, Tinted };

template <class Value>
uint64_t Bits(Value value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}

/// 64 well-mixed bits, which can stand for the values themselves.
template <class... Values>
size_t Key(Kind kind, const Values&... values) {
    const std::array<uint64_t, 1 + sizeof...(values)> words{Bits(kind), Bits(values)...};
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(words.data()), sizeof words});
}

QRgb Rgb(Color color) {
    return qRgb(color.r, color.g, color.b);
}

double Stepped(float scale) {
    return std::exp2(std::round(std::log2(scale) * kScaleStepsPerDoubling) / kScaleStepsPerDoubling);
}

class Composer final : Drawable::Visitor {
public:
    Composer(const Camera& camera, QSize pixels, qreal pixel_ratio, ArtCache& cache, std::optional<LabelRoom> labels)
        : camera_(camera),
          view_(camera.View(Vec2(pixels.width(), pixels.height()))),
          zoom_(camera.OrthographicSize ? view_.zoom : view_.zoom * pixel_ratio),
          pixel_ratio_(pixel_ratio),
          screen_({}, pixels),
          cache_(cache),
          labels_(labels) {}

    SceneFrame Run() {
        SceneFrame frame{.size = screen_.size(), .background = ToQt(camera_.Background)};
        if (screen_.isEmpty()) return frame;
        cache_.Reserve(screen_.size());
        if (!camera_.Backdrop.IsEmpty()) frame.blits.push_back({Backdrop().image, {}});
        for (const Drawable* drawable : Drawable::Enabled()) {
            if (camera_.Draws(drawable->Object()) && Locate(*drawable)) drawable->Accept(*this);
        }
        // Labels are laid out while the crew finishes the poses, which they don't move.
        if (labels_) LayOutLabels();
        AddDrawnPoses();
        std::ranges::sort(items_, {}, &Item::rank);
        frame.blits.reserve(items_.size() + 1);
        for (Item& item : items_) frame.blits.push_back(std::move(item.blit));
        return frame;
    }

private:
    struct Item {
        std::tuple<int, float, uint64_t> rank;
        SceneFrame::Blit blit;
    };
    /// A pose that the crew draws, and where it goes.
    struct DrawnMeanwhile {
        std::shared_ptr<crew::Later<Raster>> drawing;
        size_t key;
        /// Of the drawables that want it, the first, which keeps it.
        bool first;
        const Drawable* drawable;
        QPoint at;
        float nearness;
        float alpha;
        int order;
        bool mirrored;
    };
    /// The labels of one object that are laid out, which move as one.
    struct LabelGroup {
        const SceneObject* object;
        uint64_t key;
        int rank;
        QRect box;
        std::vector<size_t> items;
    };

    /// Takes the drawable in hand. False if nothing of it can be drawn.
    bool Locate(const Drawable& drawable) {
        const Vec3 position = drawable.Object().Position();
        unit_ = zoom_ * Stepped(drawable.Object().Scale().y);
        alpha_ = std::min(drawable.Alpha, 1.0f) * static_cast<float>(drawable.Tint.a) / 255;
        // The camera is rounded by itself, so that all that stands still slides by the same whole pixels.
        const auto along = [&](Vec3 axis, float origin, float offset) {
            return std::round(glm::dot(position, axis) * zoom_ + offset * unit_) - std::round(origin * zoom_);
        };
        const double x = along(view_.right, view_.origin.x, drawable.Offset.x);
        const double y = along(view_.up, view_.origin.y, drawable.Offset.y);
        if (!(alpha_ > 0 && unit_ > 0 && unit_ < kLargestUnit && std::abs(x) + std::abs(y) < kFarthest)) return false;
        at_ = QPoint(screen_.width() / 2 + static_cast<int>(x), screen_.height() / 2 - static_cast<int>(y));
        // Depth is that of the ground below, so that being lifted doesn't bring a thing forward. Forward plus up
        // points away from the viewer along the ground, whatever the pitch.
        nearness_ = -glm::dot(Vec3(position.x, 0, position.z), view_.forward + view_.up);
        drawable_ = &drawable;
        return true;
    }

    bool IsNear(double pixels) const {
        return QRectF(screen_).adjusted(-pixels, -pixels, pixels, pixels).contains(at_);
    }

    void Add(Raster raster, int order, bool mirrored = false) {
        if (mirrored) raster.corner.setX(-raster.corner.x() - raster.Size().width());
        const QRect place(at_ + raster.corner, raster.Size());
        if (!place.intersects(screen_)) return;
        items_.push_back({{order, nearness_, drawable_->Serial()},
                          {std::move(raster.image), place.topLeft(), alpha_, mirrored, std::move(raster.runs)}});
    }

    /// Adds what `draw` gives, tinted as the drawable in hand wants it.
    template <class Draw>
    void AddTinted(size_t key, const Draw& draw) {
        const Color tint = drawable_->Tint;
        if (Rgb(tint) == Rgb({})) return Add(cache_.Get(key, draw), drawable_->Order);
        Add(cache_.Get(Key(Kind::Tinted, key, Rgb(tint)), [&] { return Tinted(cache_.Get(key, draw), tint); }),
            drawable_->Order);
    }

    Raster Backdrop() {
        return cache_.Get(Key(Kind::Backdrop, camera_.Backdrop.Hash(), screen_.width(), screen_.height()), [&] {
            const SourcePicture& picture = cache_.PictureOf(camera_.Backdrop);
            QRectF place({}, picture.Size().scaled(screen_.size(), Qt::KeepAspectRatioByExpanding));
            place.moveCenter(QRectF(screen_).center());
            return Rasterise(screen_, [&](QPainter& painter) { picture.Paint(painter, place); });
        });
    }

    void Visit(const GroundPicture& ground) override {
        const QSizeF size(std::round(ground.Size.x * unit_), std::round(ground.Size.y * unit_ * view_.up.z));
        if (ground.Picture.IsEmpty() || !(size.width() + size.height() < kFarthest) || size.isEmpty()) return;
        const QRect whole({}, size.toSize());
        const QPoint corner(0, -whole.height());
        const QRect seen = screen_.translated(-at_ - corner) & whole;
        if (seen.isEmpty()) return;
        for (int row = seen.top() / kTileSide; row <= seen.bottom() / kTileSide; ++row) {
            for (int column = seen.left() / kTileSide; column <= seen.right() / kTileSide; ++column) {
                const QRect tile = QRect(column * kTileSide, row * kTileSide, kTileSide, kTileSide) & whole;
                AddTinted(Key(Kind::Tile, ground.Picture.Hash(), size.width(), size.height(), row, column), [&] {
                    Raster raster = Rasterise(QRect({}, tile.size()), [&](QPainter& painter) {
                        cache_.PictureOf(ground.Picture).Paint(painter, whole.translated(-tile.topLeft()));
                    });
                    raster.corner += corner + tile.topLeft();
                    return raster;
                });
            }
        }
    }

    void Visit(const Puppet& puppet) override {
        const bool faces_left = puppet.FacesLeft(view_.right);
        if (puppet.Figure.IsEmpty() || !IsNear(kReach * unit_)) return;
        std::shared_ptr<const PuppetArt> art = cache_.PuppetOf(puppet.Figure);
        const ClipState* clip = puppet.Player ? puppet.Player->Current() : nullptr;
        const bool loops = !clip || clip->Loops();
        const PuppetArt::Poses poses = art->PosesOf(clip ? clip->Name() : "idle");
        if (poses.count == 0) return;
        const bool armed = !puppet.Weapon || puppet.Weapon->IsActiveSelf();
        const auto key_of = [&](int frame) {
            return Key(Kind::Pose, puppet.Figure.Hash(), poses.first + frame, unit_, armed, Rgb(puppet.Tint));
        };
        const auto drawing = [art, first = poses.first, unit = unit_, armed, tint = puppet.Tint](int frame) {
            return [art, pose = first + frame, unit, armed, tint] {
                return Packed(Tinted(art->Draw(pose, unit, armed), tint));
            };
        };

        int frame = 0;
        std::optional<int> next;
        if (clip && loops) {
            // Each figure has a phase of its own, or a crowd would breathe and blink as one.
            const auto phase = static_cast<int>(puppet.Serial() * kPhaseStride % poses.count);
            const auto frame_at = [&](float time) {
                return (qRound(time * static_cast<float>(poses.count)) + phase) % poses.count;
            };
            frame = frame_at(clip->NormalizedTime());
            if (const float then = clip->NormalizedTime() + Clock::DeltaTime() / clip->Length(); std::isfinite(then))
                next = frame_at(then - std::floor(then));
            frame = Affordable(frame, poses.count, key_of);
        } else if (clip) {
            frame = qRound(clip->NormalizedTime() * static_cast<float>(poses.count - 1));
        }
        Add(cache_.Get(Key(Kind::Shadow, unit_), [&] { return DrawShadow(unit_); }),
            puppet.Order + DrawOrder::kShadow - DrawOrder::kStanding);
        if (std::optional<Raster> pose = cache_.PoseAtHand(key_of(frame))) {
            Add(std::move(*pose), puppet.Order, faces_left);
        } else {
            DrawMeanwhile(key_of(frame), drawing(frame), puppet.Order, faces_left);
        }
        // What the next frame will most likely want, and then needn't stop to draw.
        if (next && !drawing_.contains(key_of(*next))) cache_.PoseAhead(key_of(*next), drawing(*next));
    }

    /// Has the crew draw a pose that isn't at hand while the rest is composed, and remembers where it goes.
    void DrawMeanwhile(size_t key, std::function<Raster()> draw, int order, bool mirrored) {
        std::shared_ptr<crew::Later<Raster>>& drawing = drawing_[key];
        const bool first = !drawing;
        if (first) drawing = std::make_shared<crew::Later<Raster>>(std::move(draw));
        meanwhile_.push_back({drawing, key, first, drawable_, at_, nearness_, alpha_, order, mirrored});
    }

    /// Adds the poses drawn meanwhile, as the drawables that wanted them stood.
    void AddDrawnPoses() {
        for (const DrawnMeanwhile& pose : meanwhile_) {
            // A drawing that failed leaves its figures without the pose, and the frame goes on.
            const Raster* raster = pose.drawing->Get();
            if (!raster) continue;
            if (pose.first) cache_.KeepPose(pose.key, *raster);
            drawable_ = pose.drawable;
            at_ = pose.at;
            nearness_ = pose.nearness;
            alpha_ = pose.alpha;
            Add(*raster, pose.order, pose.mirrored);
        }
    }

    /// When a crowd of new figures comes into view, only a few of their poses are rasterised at a time. The others
    /// hold the last frame of their loop that is at hand.
    template <class KeyOf>
    int Affordable(int frame, int count, const KeyOf& key_of) {
        const auto at_hand = [&](int pose) { return cache_.HasPose(key_of(pose)) || drawing_.contains(key_of(pose)); };
        if (at_hand(frame) || new_poses_++ < kNewPosesAFrame) return frame;
        for (int back = 1; back < count; ++back) {
            if (const int held = (frame + count - back) % count; at_hand(held)) return held;
        }
        return frame;
    }

    void Visit(const Sprite& sprite) override {
        if (sprite.Picture.IsEmpty()) return;
        const QSizeF size = unit_ * (sprite.Size ? QSizeF(sprite.Size->x, sprite.Size->y)
                                                 : cache_.PictureOf(sprite.Picture).Size() / Camera::kStandardZoom);
        const QRectF place(QPointF(-sprite.Anchor.x * size.width(), (sprite.Anchor.y - 1) * size.height()), size);
        const double spin = std::remainder(std::round(sprite.Spin / kSpinStep) * kSpinStep, 360);
        if (!std::isfinite(spin) || !IsNear(size.width() + size.height())) return;
        const size_t key = Key(Kind::Sprite, sprite.Picture.Hash(), place.x(), place.y(), size.width(), size.height(),
                               spin, sprite.Mirrored);
        const QTransform turn = QTransform::fromScale(sprite.Mirrored ? -1 : 1, 1).rotate(spin);
        // A prop is mostly clear about its outline, and flat colour within it: as its painted runs, it takes about half
        // the room.
        AddTinted(key, [&] {
            return Packed(Rasterise(turn.mapRect(place), [&](QPainter& painter) {
                painter.setTransform(turn, true);
                cache_.PictureOf(sprite.Picture).Paint(painter, place);
            }));
        });
    }

    void Visit(const StatusBar& bar) override {
        const QSizeF size(std::round(bar.Size.x * unit_), std::round(bar.Size.y * unit_));
        const double fill = bar.Fill > 0 ? std::ceil(std::min(bar.Fill, 1.0f) * kBarSteps) / kBarSteps : 0;
        const size_t key = Key(Kind::Bar, size.width(), size.height(), fill, Rgb(bar.Tint));
        if (IsNear(size.width())) Add(cache_.Get(key, [&] { return DrawBar(size, fill, bar.Tint); }), bar.Order);
    }

    void Visit(const TextLabel& label) override {
        if (label.Text.empty() || !(label.FontSize > 0) || !IsNear(kReach * unit_)) return;
        const size_t key = Key(Kind::Label, std::hash<std::string>()(label.Text), unit_, label.FontSize, label.MaxWidth,
                               Rgb(label.Tint), label.Bubble ? ToQt(*label.Bubble).rgba() : 0);
        const size_t count = items_.size();
        Add(cache_.LabelOf(key, [&] { return DrawLabel(label, unit_); }), label.Order);
        if (items_.size() == count) return;
        if (label.Bubble) KeepInView(items_.back().blit);
        if (labels_ && label.LayoutRank) Group(label, *label.LayoutRank);
    }

    /// Slides a speech bubble sideways into the view, so that its words can be read whole; its tail then points a
    /// little beside the speaker.
    void KeepInView(SceneFrame::Blit& blit) const {
        const int room = screen_.width() - blit.Size().width();
        if (room >= 0) blit.at.setX(std::clamp(blit.at.x(), 0, room));
    }

    void Group(const TextLabel& label, int rank) {
        const QRect box(items_.back().blit.at, items_.back().blit.Size());
        const auto found = std::ranges::find(groups_, &label.Object(), &LabelGroup::object);
        if (found == groups_.end()) {
            groups_.push_back({&label.Object(), label.Serial(), rank, box, {items_.size() - 1}});
            return;
        }
        found->key = std::min(found->key, label.Serial());
        found->rank = std::max(found->rank, rank);
        found->box |= box;
        found->items.push_back(items_.size() - 1);
    }

    /// Moves or fades the labels that are in each other's way or under a control.
    void LayOutLabels() {
        std::vector<LabelLayout::Label> labels;
        labels.reserve(groups_.size());
        for (const LabelGroup& group : groups_) {
            const QRectF box = QRectF(group.box);
            labels.push_back({group.key,
                              {float(box.x() / pixel_ratio_), float((screen_.height() - box.bottom()) / pixel_ratio_),
                               float(box.width() / pixel_ratio_), float(box.height() / pixel_ratio_)},
                              group.rank});
        }
        // Beyond the edges of the view a name can't be read either.
        const Vec2 view(float(screen_.width() / pixel_ratio_), float(screen_.height() / pixel_ratio_));
        std::vector<Rect> covers(labels_->covers.begin(), labels_->covers.end());
        covers.insert(covers.end(), {{-kBeyond, -kBeyond, kBeyond, view.y + 2 * kBeyond},
                                     {view.x, -kBeyond, kBeyond, view.y + 2 * kBeyond},
                                     {0, -kBeyond, view.x, kBeyond},
                                     {0, view.y, view.x, kBeyond}});
        const std::vector<LabelLayout::Placement> placements = labels_->layout.Place(labels, covers);
        for (size_t i = 0; i < groups_.size(); ++i) {
            const LabelLayout::Placement& placement = placements[i];
            const QPoint shift(qRound(placement.shift.x * pixel_ratio_), -qRound(placement.shift.y * pixel_ratio_));
            for (const size_t index : groups_[i].items) {
                Item& item = items_[index];
                item.blit.at += shift;
                item.blit.alpha *= placement.alpha;
                // What fades goes under what stays, so that the one that can be read is on top.
                if (placement.alpha < 1) --std::get<0>(item.rank);
            }
        }
    }

    const Camera& camera_;
    const Projection view_;
    /// Pixels to a scene unit.
    const double zoom_;
    const qreal pixel_ratio_;
    const QRect screen_;
    ArtCache& cache_;
    const std::optional<LabelRoom> labels_;
    std::vector<Item> items_;
    std::vector<LabelGroup> groups_;
    int new_poses_ = 0;
    /// The poses that the crew draws for this composition, by key.
    std::unordered_map<size_t, std::shared_ptr<crew::Later<Raster>>> drawing_;
    std::vector<DrawnMeanwhile> meanwhile_;

    // The drawable in hand.
    const Drawable* drawable_ = nullptr;
    QPoint at_;
    double unit_ = 0;
    float nearness_ = 0;
    float alpha_ = 0;
};

}  // namespace

SceneFrame Compose(const Camera& camera, QSize pixels, qreal pixel_ratio, ArtCache& cache,
                   std::optional<LabelRoom> labels) {
    return Composer(camera, pixels, pixel_ratio, cache, labels).Run();
}

}  // namespace vesk::shell
