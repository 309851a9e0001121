/*
 * Keeps lists of the enabled colliders and sensors, and answers rays, point queries and role
 * queries from them. Components enter and leave the lists as they are enabled and disabled.
 * Physics::Step moves colliders whose object has changed its layer to the right list, then
 * compares the triggers around each sensor with those of the step before, and reports the new
 * ones.
 */
#include "engine/physics/colliders.h"

#include <limits>

namespace vesk {
namespace {

constexpr int kLayerCount = 32;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// By layer, so that finding the ground costs the same however many figures stand on it.
std::array<std::vector<Collider*>, kLayerCount> colliders;
std::vector<TriggerSensor*> sensors;

}  // namespace

void Collider::OnEnabled() {
    // Remembered because the object's layer may change while the collider is listed; OnDisabled
    // must look in the list that it was put in.
    listed_layer_ = Object().Layer;
    colliders.at(listed_layer_).push_back(this);
}

void Collider::OnDisabled() {
    std::erase(colliders.at(listed_layer_), this);
}

Bounds BoxCollider::WorldBounds() const {
    const Vec3 scale = Object().Scale();
    const Vec3 center = Object().Position() + Center * scale;
    // A negative scale would swap min and max without the abs: size 2 at scale -3 gives a half of
    // 3.
    const Vec3 half = glm::abs(Size * scale) / 2.0f;
    return {center - half, center + half};
}

bool BoxCollider::Covers(Vec2 point) const {
    const Bounds bounds = WorldBounds();
    // The box's own lowest height is passed in, so only x and z decide.
    return bounds.Contains({point.x, bounds.min.y, point.y});
}

std::optional<float> BoxCollider::Cast(const Ray& ray) const {
    const Bounds bounds = WorldBounds();
    // The ray is inside the box where it is between both faces on all three axes at once. Spans of
    // 4 to 6 and 5 to 9 give 5; 4 to 6 and 7 to 9 miss. Starting at 0 makes a ray from inside hit
    // at 0, and leaves out a box behind it.
    float enters = 0, leaves = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float to_min = bounds.min[axis] - ray.origin[axis], to_max = bounds.max[axis] - ray.origin[axis];
        const float direction = ray.direction[axis];
        // A ray along the faces never crosses them, so it misses unless it starts between them.
        // This also avoids dividing by zero.
        if (direction == 0) {
            if (!(to_min <= 0 && to_max >= 0)) return std::nullopt;
            continue;
        }
        enters = std::max(enters, std::min(to_min / direction, to_max / direction));
        leaves = std::min(leaves, std::max(to_min / direction, to_max / direction));
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

Bounds PolygonCollider2D::WorldBounds() const {
    const Vec2 place = OnGround(Object().Position()), scale = OnGround(Object().Scale());
    // Without points the bounds shrink to the object's place instead of staying inside out.
    Vec2 low = Points.empty() ? place : Vec2(kInfinity), high = Points.empty() ? place : Vec2(-kInfinity);
    for (const Vec2 point : Points) {
        low = glm::min(low, place + point * scale);
        high = glm::max(high, place + point * scale);
    }
    return {{low.x, -kInfinity, low.y}, {high.x, kInfinity, high.y}};
}

bool PolygonCollider2D::Covers(Vec2 point) const {
    // Undoes place and scale, so that the points can be used as they are.
    point = (point - OnGround(Object().Position())) / OnGround(Object().Scale());
    bool inside = false;
    for (size_t i = 0; i < Points.size(); ++i) {
        const Vec2 a = Points[i], b = Points[(i + 1) % Points.size()];
        // Counts the edges to the right of the point; an odd number means inside. In a square from
        // 0 to 2, the point (1, 1) has only the edge at x = 2 to its right. Level edges fail the
        // first test, so the division is never by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

void TriggerSensor::OnEnabled() {
    sensors.push_back(this);
}

void TriggerSensor::OnDisabled() {
    std::erase(sensors, this);
    // A sensor that is enabled again inside a trigger thus enters it anew.
    inside_.clear();
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float length, uint32_t layers) {
    std::vector<RayHit> hits;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (!(layers & Layers::Mask(layer))) continue;
        for (const Collider* collider : colliders[layer]) {
            // The list may be out of date until the next Step, so the object's present layer is
            // checked too.
            if (!(layers & Layers::Mask(collider->Object().Layer))) continue;
            const std::optional<float> distance = collider->Cast(ray);
            if (distance && *distance <= length) hits.push_back({&collider->Object(), ray.At(*distance), *distance});
        }
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<SceneObject*> Physics::OverlapPoint(Vec2 point) {
    std::vector<SceneObject*> objects;
    for (const auto& layer : colliders) {
        for (const Collider* collider : layer) {
            // Boxes are passed over. An object with two outlines over the point is listed twice.
            if (dynamic_cast<const PolygonCollider2D*>(collider) && collider->Covers(point))
                objects.push_back(&collider->Object());
        }
    }
    return objects;
}

std::vector<Collider*> Physics::WithRole(ColliderRole role) {
    std::vector<Collider*> found;
    for (const auto& layer : colliders) {
        std::ranges::copy_if(layer, std::back_inserter(found), [role](auto* one) { return one->Role == role; });
    }
    return found;
}

void Physics::Step() {
    std::vector<Collider*> relayered;
    std::vector<std::pair<Collider*, Bounds>> triggers;
    for (const auto& layer : colliders) {
        for (Collider* collider : layer) {
            if (collider->listed_layer_ != collider->Object().Layer) relayered.push_back(collider);
            if (collider->Role == ColliderRole::Trigger) triggers.emplace_back(collider, collider->WorldBounds());
        }
    }
    // Done after the loop above, since it changes the very lists that the loop walks.
    for (Collider* collider : relayered) {
        collider->OnDisabled();
        collider->OnEnabled();
    }

    // Listed first, since a sensor may change the scene. What it destroys lasts until the frame ends.
    std::vector<std::pair<TriggerSensor*, Collider*>> entries;
    for (TriggerSensor* sensor : sensors) {
        const Vec3 place = sensor->Object().Position();
        const auto before = std::exchange(sensor->inside_, {});
        for (const auto& [trigger, bounds] : triggers) {
            // The bounds check the height, which Covers leaves out, and spare most outlines the
            // closer test.
            if (!bounds.Contains(place) || !trigger->Covers(OnGround(place))) continue;
            sensor->inside_.emplace_back(trigger);
            if (std::ranges::count(before, trigger, &Handle<Collider>::Get) == 0) entries.emplace_back(sensor, trigger);
        }
    }
    for (const auto& [sensor, trigger] : entries) {
        // An earlier handler may have disabled either of them.
        if (sensor->IsEnabled() && trigger->IsEnabled())
            Guarded("a trigger", [&] { sensor->OnTriggerEnter(*trigger); });
    }
}

}  // namespace vesk
