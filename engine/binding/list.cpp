#include "engine/binding/list.h"

namespace vesk {

void ListBase::Batch(const std::function<void()>& changes) {
    // Those who watch must hear of a half-done batch too, or they would keep rows that are gone.
    struct Closer {
        ListBase& list;
        ~Closer() {
            --list.batches_;
            list.Announce({ListChange::Kind::Reset});
        }
    } const closer{*this};
    ++batches_;
    changes();
}

void ListBase::Announce(ListChange change) {
    ++changes_;
    if (batches_ == 0) Changed.Raise(change);
}

}  // namespace vesk
