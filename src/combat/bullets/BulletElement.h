// The five elements a shot can have, and the designers' tables that hold one look or effect for each.
#pragma once

#include <boost/describe.hpp>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

BOOST_DEFINE_ENUM_CLASS(BulletElement, normal, fire, ice, lightning, dark)

// In data it is a map with a key for each element, or one value for all five. In that one value a `*` stands for the
// element's name: `Bullets/Orb*` is Bullets/OrbNormal, Bullets/OrbFire and so on.
template <class T>
struct PerElement {
    T normal{}, fire{}, ice{}, lightning{}, dark{};

    const T& For(BulletElement element) const {
        switch (element) {
            case BulletElement::fire: return fire;
            case BulletElement::ice: return ice;
            case BulletElement::lightning: return lightning;
            case BulletElement::dark: return dark;
            default: return normal;
        }
    }
};

template <class T>
struct Reader<PerElement<T>> {
    static void Read(const DataNode& node, PerElement<T>& table);
};

using ElementSprite = PerElement<Template>;
using ElementBulletParticle = PerElement<Sprite>;
