#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <string>

class RecordVisitor;

/// A struct that lists its fields once, which is all it takes to read and write it (see `Record.h`):
///
///     void Fields(RecordVisitor& field) {
///         field("time", time);
///         field("count", count);
///     }
template <class T>
concept Record = requires(T record, RecordVisitor& field) {
    record.Fields(field);
};

/// Walks a value to read or to write it. A field is a bool, an integer, a float, a string, an enumeration, a `Vec2`
/// ([x, y]), a `Color` ("#rrggbb" or "#rrggbbaa"), a record, or a vector, an optional or a map by string of those.
class RecordVisitor {
public:
    template <class T>
    void operator()(std::string_view key, T& value) {
        if (!EnterField(key, !std::is_scalar_v<T>))
            return;
        VisitOrKeep(value);
        Leave();
    }

    /// Allows a key whose value is left for another reader. It is never written.
    void Skip(std::string_view key) {
        if (IsReading() && EnterField(key, true))
            Leave();
    }

    virtual void Visit(bool& value) = 0;
    virtual void Visit(float& value) = 0;
    virtual void Visit(double& value) = 0;
    virtual void Visit(std::string& value) = 0;
    virtual void Visit(Color& value) = 0;

    void Visit(Vec2& value) {
        std::vector<float> parts{value.x, value.y};
        Visit(parts);
        if (parts.size() != 2)
            Fail("expected [x, y]");
        Store(value, {parts[0], parts[1]});
    }

    template <std::integral T>
    void Visit(T& value) {
        static_assert(std::in_range<std::int64_t>(std::numeric_limits<T>::max()));
        Store(value, static_cast<T>(Integer(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())));
    }

    template <Enumeration E>
    void Visit(E& value) {
        Store(value, static_cast<E>(Choice(static_cast<int>(value), EnumTable<E>)));
    }

    template <Record T>
    void Visit(T& record) {
        BeginObject();
        record.Fields(*this);
        EndObject();
    }

    template <class T>
    void Visit(std::vector<T>& list) {
        const std::size_t size = BeginList(list.size());
        if (IsReading())
            list.clear();
        for (std::size_t i = 0; i < size; ++i) {
            EnterItem(i);
            VisitOrKeep(IsReading() ? list.emplace_back() : list[i]);
            Leave();
        }
        EndList();
    }

    template <class T>
    void Visit(std::optional<T>& value) {
        if (!IsNull(!value))
            Visit(value ? *value : value.emplace());
    }

    template <class T, class Order>
    void Visit(std::map<std::string, T, Order>& map) {
        BeginObject();
        for (std::string& key : Keys())
            map.try_emplace(std::move(key));
        for (auto& [key, value] : map)
            (*this)(key, value);
        EndObject();
    }

    /// Throws a `RecordError` that names the place being visited.
    [[noreturn]] virtual void Fail(std::string_view problem) const = 0;

protected:
    ~RecordVisitor() = default;

    virtual bool IsReading() const = 0;
    /// False for a field to pass over: one that the text lacks, or gives as null where null may stand for nothing.
    virtual bool EnterField(std::string_view key, bool nullable) = 0;
    virtual void EnterItem(std::size_t index) = 0;
    virtual void Leave() = 0;
    virtual void BeginObject() = 0;
    virtual void EndObject() = 0;
    virtual void EndList() = 0;
    /// The keys of the object being read.
    virtual std::vector<std::string> Keys() const = 0;

    // A writer writes the first argument and hands it back; a reader answers with what the text holds.
    virtual std::size_t BeginList(std::size_t size) = 0;
    virtual bool IsNull(bool null) = 0;
    virtual std::int64_t Integer(std::int64_t value, std::int64_t min, std::int64_t max) = 0;
    virtual int Choice(int value, std::span<const EnumEntry> choices) = 0;

    /// Whether a value that cannot be read is left as it was, rather than failing the whole.
    virtual bool IsTolerant() const { return false; }
    /// Runs `visit` and tells whether it read the value; one that it could not read is noted and passed over.
    virtual bool TryVisit(const std::function<void()>& visit) {
        visit();
        return true;
    }

private:
    /// A field or an item of a list; what a tolerant reader cannot read keeps the value it had.
    template <class T>
    void VisitOrKeep(T& value) {
        if (!IsTolerant()) {
            Visit(value);
            return;
        }
        T kept = value;
        if (!TryVisit([&] { Visit(value); }))
            value = std::move(kept);
    }

    /// A writer may be walking a constant.
    template <class T>
    void Store(T& field, const T& value) const {
        if (IsReading())
            field = value;
    }
};
