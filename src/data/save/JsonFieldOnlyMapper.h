// Maps any described record to compact JSON and back, for the save file, the cloud backup and the score service. Keys
// are the fields' names in their described order, less any empty OptionalList. Reading skips unknown keys, leaves
// missing fields at their defaults, takes null for an empty list, text or link, and throws JsonError for the rest.
// Heavy: include it in sources only.
#pragma once

#include <algorithm>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "data/save/JsonText.h"
#include "data/save/NullableText.h"
#include "data/save/OptionalList.h"

// Write and Read choose a branch by the field's type at compile time and recurse through pointers,
// lists and records. Their branches must stay in step, or a type would be saved in a form that
// doesn't load.
class JsonFieldOnlyMapper {
public:
    template <class T>
    static std::string ToJson(const T& object) {
        std::string text;
        Write(text, object);
        return text;
    }

    template <class T>
    static T ToObject(std::string_view text) {
        return FromValue<T>(JsonText::Parse(text));
    }

    template <class T>
    static T FromValue(const nlohmann::json& json) {
        // Value-initialised, so that a key missing from the JSON leaves the field's default rather
        // than an indeterminate number.
        T object{};
        Read(json, object);
        return object;
    }

private:
    // Compares the templates and ignores their arguments: a shared pointer to a ship matches
    // std::shared_ptr<int>. OptionalList is a template of its own, so it doesn't match std::vector
    // and has to be named beside it.
    template <class T, template <class...> class Wrapper>
    static constexpr bool kIs = boost::mp11::mp_similar<T, Wrapper<int>>::value;

    // Visits inherited fields too, and hands over each name with a reference into `record`. Const
    // is stripped only to find the description; the fields of a const record still arrive as
    // const.
    template <class T, class Visit>
    static void ForEachField(T& record, Visit visit) {
        using namespace boost::describe;
        using Fields = describe_members<std::remove_const_t<T>, mod_any_access | mod_inherited>;
        boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
    }

    static void Expect(bool fits, const char* what) {
        if (!fits) throw JsonError(std::string("expected ") + what);
    }

    template <class T>
    static void Write(std::string& out, const T& value) {
        // Must come before the integral branch, since bool is an integral type and would be
        // written as 1 or 0.
        if constexpr (std::is_same_v<T, bool>) {
            out += value ? "true" : "false";
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            // Enums are stored as numbers, so renumbering an enumerator changes what existing
            // files mean.
            out += std::to_string(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            out += JsonText::Number(value);
        } else if constexpr (std::is_same_v<T, NullableText>) {
            out += value.IsNull() ? "null" : JsonText::Quote(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            out += JsonText::Quote(value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            out += JsonText::Quote(JsonText::Date(value));
        } else if constexpr (kIs<T, std::shared_ptr> || kIs<T, std::optional>) {
            if (value) return Write(out, *value);
            out += "null";
        } else if constexpr (kIs<T, std::vector> || kIs<T, OptionalList>) {
            WriteList(out, value);
        } else {
            WriteRecord(out, value);
        }
    }

    template <class T>
    static void WriteList(std::string& out, const std::vector<T>& list) {
        out += '[';
        for (const T& element : list) {
            // The element's address tells the first one, which has no comma before it.
            if (&element != list.data()) out += ',';
            Write(out, element);
        }
        out += ']';
    }

    template <class T>
    static void WriteRecord(std::string& out, const T& record) {
        out += '{';
        ForEachField(record, [&](const char* name, const auto& field) {
            if constexpr (kIs<std::remove_cvref_t<decltype(field)>, OptionalList>) {
                if (field.empty()) return;
            }
            // Asks the text instead of counting fields, because the first field may have been
            // skipped. No finished value ends in an opening brace, so one at the end means that
            // nothing has been written yet.
            if (out.back() != '{') out += ',';
            out += JsonText::Quote(name);
            out += ':';
            Write(out, field);
        });
        out += '}';
    }

    template <class T>
    static void Read(const nlohmann::json& json, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            Expect(json.is_boolean(), "true or false");
            value = json.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            value = ReadWhole<T>(json);
        } else if constexpr (std::is_enum_v<T>) {
            // Takes any number that fits an int, even one that no enumerator has. ProfileCheck
            // tests the names afterwards.
            value = static_cast<T>(ReadWhole<int>(json));
        } else if constexpr (std::is_floating_point_v<T>) {
            // Fifteen digits round the largest float up a little, and what the writer wrote must read.
            constexpr double kLargest = std::numeric_limits<T>::max();
            Expect(json.is_number() && std::abs(json.get<double>()) <= kLargest * (1 + 1e-14), "a number");
            // Brings back what the tolerance let through: the largest float is written as
            // 3.40282346638529E+38, slightly above its true value.
            value = static_cast<T>(std::clamp(json.get<double>(), -kLargest, kLargest));
        } else if constexpr (std::is_base_of_v<std::string, T>) {
            Expect(json.is_string() || json.is_null(), "a text");
            // Null gives a NullableText that is still unset, and "" gives one that is set but
            // empty, so both are written back as they were read.
            value = json.is_null() ? T() : T(json.get<std::string>());
        } else if constexpr (std::is_same_v<T, DateTime>) {
            Expect(json.is_string(), "a date");
            value = JsonText::ParseDate(json.get<std::string>());
        } else if constexpr (kIs<T, std::shared_ptr>) {
            // The object is made with its defaults and then filled in place, so keys missing
            // inside it keep those defaults.
            value = json.is_null() ? nullptr : std::make_shared<typename T::element_type>();
            if (value) Read(json, *value);
        } else if constexpr (kIs<T, std::optional>) {
            value.reset();
            if (!json.is_null()) Read(json, value.emplace());
        } else if constexpr (kIs<T, std::vector> || kIs<T, OptionalList>) {
            ReadList(json, value);
        } else {
            ReadRecord(json, value);
        }
    }

    template <class T>
    static T ReadWhole(const nlohmann::json& json) {
        // The parser stores whole numbers from zero up as unsigned and negative ones as signed, so
        // each is fetched in its own type before the range test. For an int, 3000000000 is
        // refused; 2.0 is refused too, because it is parsed as floating point.
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<T>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
        Expect(fits, "a whole number in range");
        return json.get<T>();
    }

    template <class T>
    static void ReadList(const nlohmann::json& json, std::vector<T>& list) {
        Expect(json.is_array() || json.is_null(), "a list");
        list.clear();
        // A null holds nothing to iterate, so it ends here as an empty list.
        for (const nlohmann::json& element : json) {
            // A null would otherwise become a null pointer in a list of shared pointers, whose
            // users, ProfileCheck among them, dereference the entries without a test.
            Expect(!element.is_null(), "a list without gaps");
            Read(element, list.emplace_back());
        }
    }

    template <class T>
    static void ReadRecord(const nlohmann::json& json, T& record) {
        Expect(json.is_object(), "an object");
        ForEachField(record, [&](const char* name, auto& field) {
            const auto found = json.find(name);
            if (found == json.end()) return;
            try {
                Read(*found, field);
            } catch (const JsonError& error) {
                // Each enclosing record puts its field's name in front, so the message grows into
                // a path: "listShipDetail: bulletLevel: expected a whole number in range".
                // Positions within a list are not part of it.
                throw JsonError(std::string(name) + ": " + error.what());
            }
        });
    }
};
