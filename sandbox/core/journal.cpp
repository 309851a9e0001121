/*
 * Logs the verdict on a request at a level that fits it and, only while a test steers, queues the
 * entry with that verdict until the test fetches it.
 */
#include "sandbox/core/journal.h"

#include "foundation/log/log.h"
#include "sandbox/core/options.h"

namespace vesk::sandbox {
namespace {

constexpr size_t kPageLength = 50;

std::deque<ParameterTable> unseen;

}  // namespace

void Note(std::string_view name, Verdict verdict, const std::string& detail, ParameterTable entry) {
    if (verdict == Verdict::Rejected) {
        LogWarning("rejected {0}: {1}", name, detail);
    } else if (verdict == Verdict::Unanswered) {
        LogWarning("no answer for {0}", name);
    } else {
        LogDebug("{0}: {1} {2}", name, verdict, detail);
    }
    if (options.Steered()) unseen.push_back(entry.Set(JournalKey::Verdict, verdict).Set(JournalKey::Detail, detail));
}

List TakeJournalPage() {
    // With 120 entries waiting, successive calls return 50, 50, 20 and then none. What is returned
    // is erased, so no page comes twice.
    const auto end = unseen.begin() + std::min(unseen.size(), kPageLength);
    List page(unseen.begin(), end);
    unseen.erase(unseen.begin(), end);
    return page;
}

}  // namespace vesk::sandbox
