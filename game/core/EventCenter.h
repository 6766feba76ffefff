#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/EventInfo.h"
#include "game/core/EventKindError.h"
#include "game/core/ListenerId.h"
#include "game/core/Singleton.h"

// The string-keyed event bus. It lives for the whole run and keeps its listeners across scene
// loads, so every owner removes what it added (same name, kind and method) when it is destroyed.
//
//   EventCenter::Instance().AddEventListener(DEF::Event_GameOver, this, &GameManager::OnGameOver);
//   EventCenter::Instance().AddEventListener<bool>(DEF::Event_UmbrellaDurabilityReducing, this,
//   &HUD::OnReducing); EventCenter::Instance().EventTrigger<bool>(DEF::Event_UmbrellaDurabilityReducing,
//   true);
//
// Argument kinds in use: none, bool, int, float, std::any (a boxed object) and GoodData. A name
// keeps the kind of its first listener; using it with another kind throws EventKindError and
// changes nothing. Main thread only; the bus writes nothing to the log.
class EventCenter : public Singleton<EventCenter> {
public:
    using TriggerObserver = std::function<void(const std::string& name, const std::string& payload)>;
    using ObjectDescriber = std::function<std::string(const std::any&)>;

    // Listeners without argument.
    void AddEventListener(std::string_view name, ListenerId id, std::function<void()> action) {
        Add<void>(name, {std::move(id), std::move(action)});
    }
    template <class C, class Owner>
    void AddEventListener(std::string_view name, C* target, void (Owner::*method)()) {
        Owner* owner = target;
        AddEventListener(name, ListenerId::Of(owner, method), [owner, method] { (owner->*method)(); });
    }
    // Removes the most recently added equal listener; unknown names and listeners are ignored.
    void RemoveEventListener(std::string_view name, const ListenerId& id) { Remove<void>(name, id); }
    template <class C, class Owner>
    void RemoveEventListener(std::string_view name, C* target, void (Owner::*method)()) {
        Owner* owner = target;
        RemoveEventListener(name, ListenerId::Of(owner, method));
    }
    // Calls the listeners registered when the trigger starts, in the order they were added; an
    // exception from one stops the rest and reaches the caller. Unknown names do nothing.
    void EventTrigger(std::string_view name) {
        EventInfo<>* record = Find<void>(name);
        if (Observer()) Observer()(std::string(name), std::string());
        if (!record) return;
        std::shared_ptr<const EventInfo<>::List> snapshot = record->actions;
        for (const auto& listener : *snapshot) listener.call();
    }

    // Listeners taking one T; T is always written out, so a stray double never meets a float event.
    template <class T>
    void AddEventListener(std::string_view name, ListenerId id, std::function<void(const T&)> action) {
        Add<T>(name, {std::move(id), std::move(action)});
    }
    template <class T, class C, class Owner, class Arg>
    void AddEventListener(std::string_view name, C* target, void (Owner::*method)(Arg)) {
        Owner* owner = target;
        AddEventListener<T>(name, ListenerId::Of(owner, method),
                            std::function<void(const T&)>([owner, method](const T& info) { (owner->*method)(info); }));
    }
    template <class T>
    void RemoveEventListener(std::string_view name, const ListenerId& id) {
        Remove<T>(name, id);
    }
    template <class T, class C, class Owner, class Arg>
    void RemoveEventListener(std::string_view name, C* target, void (Owner::*method)(Arg)) {
        Owner* owner = target;
        RemoveEventListener<T>(name, ListenerId::Of(owner, method));
    }
    template <class T>
    void EventTrigger(std::string_view name, const std::type_identity_t<T>& info) {
        EventInfo<T>* record = Find<T>(name);
        if (Observer()) Observer()(std::string(name), PayloadText<T>(info));
        if (!record) return;
        std::shared_ptr<const typename EventInfo<T>::List> snapshot = record->actions;
        for (const auto& listener : *snapshot) listener.call(info);
    }

    // Forgets every name and listener. Nothing in the game calls it; tests start from it.
    void Clear() { eventDic.clear(); }

    // Sees every trigger that passed the kind check, with a text form of its argument: "" for
    // none, true/false, numbers, and for boxed objects the object's name or the value's type.
    static void SetTriggerObserver(TriggerObserver observer);
    // Teaches the text form a boxed value the bus does not know; return "" to pass.
    static void AddObjectDescriber(ObjectDescriber describer);

private:
    template <class T>
    EventInfo<T>* Find(std::string_view name) {
        auto it = eventDic.find(name);
        if (it == eventDic.end()) return nullptr;
        auto* record = dynamic_cast<EventInfo<T>*>(it->second.get());
        if (!record) throw EventKindError(std::string(name), it->second->KindName(), EventKindName(typeid(T)));
        return record;
    }

    template <class T>
    void Add(std::string_view name, typename EventInfo<T>::Listener listener) {
        using List = typename EventInfo<T>::List;
        EventInfo<T>* record = Find<T>(name);
        if (!record) {
            auto created = std::make_unique<EventInfo<T>>();
            record = created.get();
            eventDic.emplace(std::string(name), std::move(created));
        }
        auto next = std::make_shared<List>(*record->actions);
        next->push_back(std::move(listener));
        record->actions = std::move(next);
    }

    template <class T>
    void Remove(std::string_view name, const ListenerId& id) {
        using List = typename EventInfo<T>::List;
        EventInfo<T>* record = Find<T>(name);
        if (!record) return;
        const List& list = *record->actions;
        for (size_t i = list.size(); i-- > 0;) {
            if (!(list[i].id == id)) continue;
            auto next = std::make_shared<List>(list);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            record->actions = std::move(next);
            return;
        }
    }

    template <class T>
    static std::string PayloadText(const T& info) {
        if constexpr (std::is_same_v<T, bool>) return info ? "true" : "false";
        else if constexpr (std::is_same_v<T, int>) return std::to_string(info);
        else if constexpr (std::is_same_v<T, float>) return FloatText(info);
        else if constexpr (std::is_same_v<T, std::any>) return ObjectText(info);
        else return EventKindName(typeid(T));
    }
    static std::string FloatText(float value);
    static std::string ObjectText(const std::any& value);
    static TriggerObserver& Observer();

    // Event name -> its listener record; a record stays once created, even when emptied.
    std::map<std::string, std::unique_ptr<IEventInfo>, std::less<>> eventDic;
};
