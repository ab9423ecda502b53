// Reads authored values into C++ types: numbers, texts, vectors, colours, containers, and any enumeration or record
// declared with Boost.Describe. A new field type specialises Reader next to its own declaration:
//     template <> struct Reader<Sprite> { static void Read(const DataNode& node, Sprite& value); };
// Include this from sources, not from headers.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/data/DataNode.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Resources.h"

// A field left out or written as ~ keeps the value it has.
template <class T>
void ReadInto(const DataNode& node, T& value) {
    if (!node.IsNull()) Reader<T>::Read(node, value);
}

template <class T>
T DataNode::As() const {
    T value{};
    ReadInto(*this, value);
    return value;
}

template <class T>
T DataNode::Get(std::string_view field, T fallback) const {
    if (const DataNode* entry = Find(field)) ReadInto(*entry, fallback);
    return fallback;
}

// A vector is a list, or one number for all its components. A Rect is [x, y, width, height].
void ReadPlain(const DataNode& node, bool& value);
void ReadPlain(const DataNode& node, int& value);
void ReadPlain(const DataNode& node, long& value);
void ReadPlain(const DataNode& node, long long& value);
void ReadPlain(const DataNode& node, float& value);
void ReadPlain(const DataNode& node, double& value);
void ReadPlain(const DataNode& node, std::string& value);
void ReadPlain(const DataNode& node, Vec2& value);
void ReadPlain(const DataNode& node, Vec3& value);
void ReadPlain(const DataNode& node, Vec4& value);
void ReadPlain(const DataNode& node, Rect& value);
void ReadPlain(const DataNode& node, Color& value);
void ReadPlain(const DataNode& node, DataNode& value);

// A name from Data/Palette.yaml or a "#RRGGBB" text.
std::optional<Color> FindColor(std::string_view name);

// Calls visit(name, member pointer) for each field of a described record, those of its bases included.
template <class Record, class Visitor>
void ForEachField(Visitor&& visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<Record, mod_any_access | mod_inherited>>(
        [&](auto field) { visit(std::string_view{field.name}, field.pointer); });
}

// Runs a designer-data check. An exception from it becomes an error at `node`'s file and line.
template <class Check>
void CheckAt(const DataNode& node, Check&& check) {
    try {
        check();
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& problem) {
        node.Fail(problem.what());
    }
}

template <class T>
void RefuseBelowZero(const DataNode&, std::string_view, const T&) {}

template <std::signed_integral T>
void RefuseBelowZero(const DataNode& node, std::string_view field, const T& value) {
    // A field of a record written as a list stands under the list's name.
    const std::string named = field == node.Key() ? "" : std::string(field) + " ";
    if (value < 0) node.Fail(named + std::to_string(value) + " is below 0, and an amount cannot be");
}

template <std::signed_integral T>
void RefuseBelowZero(const DataNode& node, std::string_view field, const std::vector<T>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) RefuseBelowZero(node.Items()[i], field, values[i]);
}

// Reads one field of a record. A record whose whole numbers are all amounts (prices, quantities, counts, levels,
// seconds) declares `static constexpr bool kAmountsOnly = true;`, and a whole number below 0 in one of its fields, or
// in a list of them, is then refused at its own line.
template <class Record, class T>
void ReadField(const DataNode& node, std::string_view field, T& value) {
    ReadInto(node, value);
    if constexpr (requires { Record::kAmountsOnly; }) RefuseBelowZero(node, field, value);
}

// A record is a map of its fields, or a list of all of them in order: {min: 1, max: 2} or [1, 2]. Its
// `void Validate() const`, if it has one, runs afterwards and throws on what it does not accept.
template <class Record>
void ReadRecord(const DataNode& node, Record& record) {
    if (node.IsList()) {
        std::size_t count = 0;
        ForEachField<Record>([&](std::string_view name, auto member) {
            if (count < node.Items().size()) ReadField<Record>(node.Items()[count], name, record.*member);
            ++count;
        });
        if (count != node.Items().size()) node.Fail("expected " + std::to_string(count) + " values");
    } else {
        for (const DataNode& entry : node.Entries()) {
            bool known = false;
            ForEachField<Record>([&](std::string_view name, auto member) {
                if (name != entry.Key()) return;
                ReadField<Record>(entry, name, record.*member);
                known = true;
            });
            if (!known) entry.Fail("unknown field");
        }
    }
    if constexpr (requires { record.Validate(); }) CheckAt(node, [&] { record.Validate(); });
}

template <class Enum>
void ReadEnum(const DataNode& node, Enum& value) {
    const std::optional<Enum> named = EnumFromName<Enum>(node.Text());
    if (named) {
        value = *named;
        return;
    }
    std::string problem = "'" + node.Text() + "' is not one of:";
    for (const auto& enumerator : kEnumerators<Enum>) problem.append(" ").append(enumerator.name);
    node.Fail(problem);
}

template <class T>
struct Reader {
    static void Read(const DataNode& node, T& value) {
        if constexpr (std::is_enum_v<T>) {
            ReadEnum(node, value);
        } else if constexpr (boost::describe::has_describe_members<T>::value) {
            ReadRecord(node, value);
        } else {
            ReadPlain(node, value);
        }
    }
};

template <class T>
struct Reader<std::vector<T>> {
    static void Read(const DataNode& node, std::vector<T>& values) {
        values.clear();
        for (const DataNode& item : node.Items()) values.push_back(item.As<T>());
    }
};

template <class T, std::size_t Size>
struct Reader<std::array<T, Size>> {
    static void Read(const DataNode& node, std::array<T, Size>& values) {
        if (node.Items().size() != Size) node.Fail("expected " + std::to_string(Size) + " entries");
        for (std::size_t i = 0; i < Size; ++i) ReadInto(node.Items()[i], values[i]);
    }
};

template <class Key, class T, class Less>
struct Reader<std::map<Key, T, Less>> {
    static void Read(const DataNode& node, std::map<Key, T, Less>& values) {
        values.clear();
        for (const DataNode& entry : node.Entries()) ReadInto(entry, values[entry.WithText(entry.Key()).As<Key>()]);
    }
};

template <class T>
struct Reader<std::optional<T>> {
    static void Read(const DataNode& node, std::optional<T>& value) { value = node.As<T>(); }
};

// A record with variants offers `static std::shared_ptr<Record> ReadVariant(const DataNode&)`, which picks the class.
template <class T>
std::shared_ptr<T> ReadShared(const DataNode& node) {
    using Record = std::remove_const_t<T>;
    if constexpr (requires { Record::ReadVariant(node); }) {
        std::shared_ptr<T> variant = std::dynamic_pointer_cast<T>(Record::ReadVariant(node));
        if (!variant) node.Fail("is a record of the wrong kind");
        return variant;
    } else {
        return std::make_shared<Record>(node.As<Record>());
    }
}

// The record in Data/<name>.yaml, read once and shared. Throws DataError.
template <class T>
std::shared_ptr<T> LoadData(const std::string& name) {
    static std::map<std::string, std::shared_ptr<T>> loaded;
    std::shared_ptr<T>& record = loaded[name];
    if (!record) record = ReadShared<T>(Resources::Document("Data", name));
    return record;
}

// A link to a record: the path of its file under Data/, or the record written in place.
template <class T>
struct Reader<std::shared_ptr<T>> {
    static void Read(const DataNode& node, std::shared_ptr<T>& link) {
        if (node.IsScalar()) Resources::Linked("Data", node);
        link = node.IsScalar() ? LoadData<T>(node.Text()) : ReadShared<T>(node);
    }
};
