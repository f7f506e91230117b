#include "engine/core/TypeIndex.hpp"

#include "engine/core/Component.hpp"

#include <algorithm>
#include <typeinfo>

namespace sr {
namespace {

auto BySerial(std::vector<TypeList::Entry>& entries, uint64_t serial) {
    return std::lower_bound(entries.begin(), entries.end(), serial,
                            [](const TypeList::Entry& e, uint64_t s) { return e.serial < s; });
}

} // namespace

void TypeList::Insert(Component& c, uint64_t serial) {
    // New components come last; a component shown again usually finds its own hole.
    if (entries.empty() || entries.back().serial < serial) {
        entries.push_back({serial, &c});
        return;
    }
    auto at = BySerial(entries, serial);
    if (at != entries.end() && at->serial == serial) {
        if (!at->component) --holes;
        at->component = &c;
        return;
    }
    entries.insert(at, {serial, &c});
}

void TypeList::Remove(uint64_t serial) {
    auto at = BySerial(entries, serial);
    if (at == entries.end() || at->serial != serial || !at->component) return;
    at->component = nullptr;
    // A list nobody reads for a while must not grow with every component that came and went.
    if (++holes > 16 && holes * 2 > entries.size()) Compact();
}

void TypeList::Compact() {
    std::erase_if(entries, [](const Entry& e) { return e.component == nullptr; });
    holes = 0;
}

void TypeIndex::Check(TypeKind& kind, const Component& c) const {
    for (; kind.checked < lists_.size(); ++kind.checked)
        if (lists_[kind.checked]->match(c)) kind.lists.push_back(lists_[kind.checked].get());
}

TypeList& TypeIndex::Register(const std::vector<Component*>& all, TypeList::Match match) {
    lists_.push_back(std::make_unique<TypeList>());
    TypeList& list = *lists_.back();
    list.match = match;
    for (Component* c : all) {
        if (!c || c->destroyed_) continue;
        // One cast per class, not per component: the class's lists are complete after this.
        Check(*c->kind_, *c);
        if (c->findable_ && !c->kind_->lists.empty() && c->kind_->lists.back() == &list)
            list.entries.push_back({c->serial_, c});
    }
    return list;
}

void TypeIndex::Added(Component& c, bool active) {
    c.serial_ = nextSerial_++;
    c.kind_ = &kinds_[std::type_index(typeid(c))];
    Check(*c.kind_, c);
    SetFindable(c, active);
}

void TypeIndex::SetFindable(Component& c, bool findable) {
    if (c.findable_ == findable || !c.kind_) return;
    c.findable_ = findable;
    for (TypeList* list : c.kind_->lists) {
        if (findable)
            list->Insert(c, c.serial_);
        else
            list->Remove(c.serial_);
    }
}

} // namespace sr
