/*
 * Keeps the table of component types by name and builds the member lists of each type. A type
 * starts from copies of its base's lists and appends its own members, so lookups search one flat
 * list and need not climb the chain of bases. The table stores pointers and views of names, so a
 * registered type must outlive it.
 */
#include "engine/scene/ComponentType.h"

#include <algorithm>
#include <map>

namespace {

// Created on first use, because types register during static initialisation, when the order
// between source files is not fixed.
std::map<std::string_view, const ComponentType*>& Registry() {
    static std::map<std::string_view, const ComponentType*> registry;
    return registry;
}

// From the back, so that a class's own member hides an inherited one.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    const auto match = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
    return match == members.rend() ? nullptr : &*match;
}

}  // namespace

ComponentType::ComponentType(std::string_view name, const std::type_info& nativeType, const ComponentType* base,
                             Factory create, std::initializer_list<ComponentMember> members, bool takesContacts)
    : name(name), nativeType(nativeType), base(base), create(create), takesContacts(takesContacts) {
    if (base) {
        fields = base->fields;
        actions = base->actions;
    }
    for (const ComponentMember& member : members) {
        // A member fills one half, field or action. The empty one with which FIELDS and ACTIONS
        // begin fills neither and is dropped here.
        if (member.field.address) fields.push_back(member.field);
        if (member.action.invoke) actions.push_back(member.action);
    }
    std::ranges::copy_if(fields, std::back_inserter(referringFields),
                         [](const ComponentField& field) { return field.kind->strays != nullptr; });
}

// False if the name is taken, in which case the earlier type stays.
bool ComponentType::Register(const ComponentType& type) { return Registry().emplace(type.name, &type).second; }

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto match = Registry().find(name);
    return match == Registry().end() ? nullptr : match->second;
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : Registry()) types.push_back(type);
    return types;
}

const ComponentField* ComponentType::FindField(std::string_view wanted) const { return FindNamed(fields, wanted); }

const ComponentAction* ComponentType::FindAction(std::string_view wanted) const { return FindNamed(actions, wanted); }
