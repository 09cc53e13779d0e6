#pragma once
// Slots that never let a failure cross their connection.
//
// A signal's emitter does not expect its slots to throw: an exception that
// unwinds out of a slot leaves the emitter (a button half-way through its
// click, a model in the middle of announcing a change) in a state the toolkit
// calls undefined. So every slot that can fail (it reads or writes the
// store, the cartridge or a file) is connected through `guarded`, which
// catches at the slot's own edge and reports the failure the way the
// application's guard does: a line in the program's error log and an error
// box naming the window. The guard around event delivery stays as the last
// net for whatever is not connected this way.
//
//     connect(button, &QPushButton::clicked, this, guarded([this]() { save(); }));
//     connect(card, &MealCard::add_requested, this, guarded(this, &DayController::add_food));
//
// A slot that knows what went wrong (and can say it better, or keep the
// person's input) still catches on its own; `guarded` is only the edge.
#include <concepts>
#include <exception>
#include <functional>
#include <utility>

// Reports a failure caught at a slot's edge: through the application's guard
// when the program runs under one, otherwise to standard error and an error
// box. Never throws.
void report_slot_failure(const std::exception& e) noexcept;
void report_slot_failure() noexcept;

// Calls `slot` with the signal's arguments, catching whatever it throws.
template <typename Slot, typename... Args>
void call_guarded(Slot& slot, Args&&... args) noexcept
{
    try {
        std::invoke(slot, std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        report_slot_failure(e);
    } catch (...) {
        report_slot_failure();
    }
}

// `slot` wrapped for a connection. It takes the leading arguments of the
// signal that `slot` accepts, as a slot connected directly would.
template <typename Slot>
auto guarded(Slot slot)
{
    return [slot = std::move(slot)](auto&&... args) mutable
               requires std::invocable<Slot&, decltype(args)...>
    { call_guarded(slot, std::forward<decltype(args)>(args)...); };
}

// A member function of `object` wrapped for a connection.
template <typename Object, typename Method>
auto guarded(Object* object, Method method)
{
    return [object, method](auto&&... args)
               requires std::invocable<Method, Object*, decltype(args)...>
    {
        Method m = method;
        call_guarded(m, object, std::forward<decltype(args)>(args)...);
    };
}
