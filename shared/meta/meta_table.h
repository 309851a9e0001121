#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vesk {

class MetaLog;
class RowReader;

/// A row of static data, or none. It stays valid for whoever holds it, also after a reload has replaced it.
template <class T>
using MetaRow = std::shared_ptr<const T>;

/// Empties every table.
void ResetMetaTables();
/// Adds to what `ResetMetaTables` does.
void OnResetMetaTables(void (*reset)());

/// The one table of a row type. Every look-up gives the first match in table order, or null.
///
/// Rows are keyed by `Id` and named by `Name`, unless their type points at other fields with `kKey` or `kName`.
template <class T>
class MetaTable {
public:
    static const std::vector<MetaRow<T>>& ItemList() { return Contents().rows; }

    static MetaRow<T> ById(int64_t id) {
        const State& table = Contents();
        const auto found = table.by_id.find(id);
        return found == table.by_id.end() ? nullptr : table.rows[found->second];
    }

    static MetaRow<T> ByName(std::string_view name) {
        State& table = Contents();
        for (; table.named < table.rows.size(); ++table.named) {
            table.by_name.emplace(NameOf(*table.rows[table.named]), table.named);
        }
        const auto found = table.by_name.find(name);
        return found == table.by_name.end() ? nullptr : table.rows[found->second];
    }

    template <class Predicate>
    static MetaRow<T> First(Predicate matches) {
        for (const MetaRow<T>& row : ItemList()) {
            if (matches(*row)) return row;
        }
        return nullptr;
    }

    template <class Predicate>
    static std::vector<MetaRow<T>> Where(Predicate matches) {
        std::vector<MetaRow<T>> rows;
        for (const MetaRow<T>& row : ItemList()) {
            if (matches(*row)) rows.push_back(row);
        }
        return rows;
    }

    /// Appends the row, even if its key is taken.
    static void Insert(MetaRow<T> row) {
        State& table = Contents();
        table.by_id.emplace(KeyOf(*row), table.rows.size());
        table.rows.push_back(std::move(row));
    }

    /// Appends the row, or drops it if its key is taken. True if the key was new.
    static bool KeepFirst(MetaRow<T> row) {
        if (Contents().by_id.contains(KeyOf(*row))) return false;
        Insert(std::move(row));
        return true;
    }

    /// Appends the row, or puts it in the place of the one with its key. True if the key was new.
    static bool Replace(MetaRow<T> row) {
        if (KeepFirst(row)) return true;
        State& table = Contents();
        if (table.named > 0) {
            table.by_name.clear();
            table.named = 0;
        }
        const size_t position = table.by_id.at(KeyOf(*row));
        table.rows[position] = std::move(row);
        return false;
    }

private:
    struct State {
        State() {
            OnResetMetaTables([] {
                State& table = Contents();
                table.by_name.clear();
                table.named = 0;
                table.by_id.clear();
                table.rows.clear();
            });
        }

        std::vector<MetaRow<T>> rows;
        std::unordered_map<int64_t, size_t> by_id;
        /// Filled on demand, for the first `named` rows. Its keys point into them.
        std::unordered_map<std::string_view, size_t> by_name;
        size_t named = 0;
    };

    static State& Contents() {
        static State table;
        return table;
    }

    static int64_t KeyOf(const T& row) {
        if constexpr (requires { T::kKey; }) {
            return row.*T::kKey;
        } else {
            return row.Id;
        }
    }

    static const std::string& NameOf(const T& row) {
        if constexpr (requires { T::kName; }) {
            return row.*T::kName;
        } else {
            return row.Name;
        }
    }
};

}  // namespace vesk
