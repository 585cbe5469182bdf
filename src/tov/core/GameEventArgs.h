// The base of every game event's arguments. Each event class carries a static
// EventId made from its own type and returns it from Id; its instances come
// from the event pool's ReferencePool and go back there after delivery.
//
//   class GoldChangeEventArgs final : public GameEventArgs {
//   public:
//       static inline const int EventId = EventIdOf<GoldChangeEventArgs>();
//       int Id() const override { return EventId; }
//       void Clear() override {}
//       int Gold = 0;
//   };
#pragma once
#include <cstdint>
#include <string_view>
#include <typeinfo>

#include "tov/core/IReference.h"

namespace TovFramework {

class GameEventArgs : public IReference {
public:
    virtual int Id() const = 0;
};

// A 32-bit id fixed by the type's name (FNV-1a), so it is the same in every
// run and needs no registration order.
int EventIdFromName(std::string_view typeName);

template <class T>
int EventIdOf() {
    static const int id = EventIdFromName(typeid(T).name());
    return id;
}

// The id boilerplate for an event class: `class X final : public EventArgsOf<X>`.
template <class T>
class EventArgsOf : public GameEventArgs {
public:
    static inline const int EventId = EventIdOf<T>();
    int Id() const override { return EventId; }
};

}  // namespace TovFramework
