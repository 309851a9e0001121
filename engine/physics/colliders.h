#pragma once

#include <optional>

#include "engine/drawing/camera.h"

namespace vesk {

/// A scene point as seen from above.
inline Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

/// A box along the scene's axes.
struct Bounds {
    Vec3 min{0}, max{0};

    bool Contains(Vec3 point) const {
        return point.x >= min.x && point.x <= max.x && point.z >= min.z && point.z <= max.z && point.y >= min.y &&
               point.y <= max.y;
    }
};

/// Rays and point queries find colliders of every role.
enum class ColliderRole {
    Surface,
    Obstacle,  ///< closes the ground below it to paths
    Passage,   ///< opens what obstacles have closed: a bridge over water
    Trigger,   ///< a `TriggerSensor` notices entering it
};

/// A shape on its object's layer, present while it is enabled. It follows the object's place and scale, and never
/// turns.
class Collider : public Component {
public:
    const ColliderRole Role;

    virtual Bounds WorldBounds() const = 0;
    /// Whether it lies over or under that point of the ground (x, z).
    virtual bool Covers(Vec2 point) const = 0;
    /// How far along the ray it begins.
    virtual std::optional<float> Cast(const Ray&) const { return std::nullopt; }

protected:
    explicit Collider(ColliderRole role) : Role(role) {}

private:
    friend class Physics;
    void OnEnabled() final;
    void OnDisabled() final;

    int listed_layer_ = 0;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 center = Vec3(0), ColliderRole role = ColliderRole::Surface)
        : Collider(role), Size(size), Center(center) {}

    Vec3 Size, Center;

    Bounds WorldBounds() const override;
    bool Covers(Vec2 point) const override;
    std::optional<float> Cast(const Ray& ray) const override;
};

/// An outline in the plane of the ground, at every height: a point's x and y are the scene's x and z. Rays pass it by.
class PolygonCollider2D final : public Collider {
public:
    explicit PolygonCollider2D(std::vector<Vec2> points, ColliderRole role = ColliderRole::Surface)
        : Collider(role), Points(std::move(points)) {}

    std::vector<Vec2> Points;

    Bounds WorldBounds() const override;
    bool Covers(Vec2 point) const override;
};

/// Notices, once an entry, that its object's place has come inside a trigger.
class TriggerSensor : public Component {
protected:
    virtual void OnTriggerEnter(Collider& trigger) = 0;

private:
    friend class Physics;
    void OnEnabled() final;
    void OnDisabled() final;

    std::vector<Handle<Collider>> inside_;
};

struct RayHit {
    SceneObject* object;
    Vec3 point;
    float distance;
};

class Physics {
public:
    static constexpr uint32_t kAllLayers = ~uint32_t{0};

    /// Nearest first. A collider whose object has just changed its layer is sure to be found from the next frame on.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float length, uint32_t layers = kAllLayers);
    /// The objects whose 2D colliders cover a point of the ground.
    static std::vector<SceneObject*> OverlapPoint(Vec2 point);
    static std::vector<Collider*> WithRole(ColliderRole role);

    /// Tells the sensors of the triggers that they have entered.
    static void Step();
};

}  // namespace vesk
