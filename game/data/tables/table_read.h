// Fills record fields of any width from the helper's column cursor, and whole rows through their field lists.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "game/core/diagnostics/assert.h"
#include "game/data/tables/sqlite_helper.h"

class TableRead {
public:
    explicit TableRead(Sqlite3Helper* helper) : m_pDataInterface(helper) {
        if (!helper) MyAssert(__FILE__, __LINE__, "TableRead", "m_pDataInterface", "");
    }

    // Reads the column at the cursor and moves the cursor on. A missing helper leaves the target as it was.
    template <class T>
    TableRead& operator>>(T& value) {
        if (m_pDataInterface) value = convert<T>(-1);
        return *this;
    }

    // Reads one column by index; the cursor stays where it is.
    template <class T>
    void getRowData(T& value, int column) {
        if (m_pDataInterface) value = convert<T>(column);
    }

private:
    template <class T>
    T convert(int column) {
        Sqlite3Helper& in = *m_pDataInterface;
        const bool sequential = column < 0;
        if constexpr (std::is_same_v<T, std::string>) {
            return sequential ? in.getDataFromColumn() : in.getDataFromColumn(column);
        } else if constexpr (std::is_same_v<T, bool>) {
            return (sequential ? in.getIntDataFromColumn() : in.getIntDataFromColumn(column)) == 1;
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(sequential ? in.getDoubleDataFromColumn() : in.getDoubleDataFromColumn(column));
        } else if constexpr (sizeof(T) == 8) {
            return static_cast<T>(sequential ? in.getInt64DataFromColumn() : in.getInt64DataFromColumn(column));
        } else {
            static_assert(std::is_integral_v<T>, "a column reads into a number or a text");
            return static_cast<T>(sequential ? in.getIntDataFromColumn() : in.getIntDataFromColumn(column));
        }
    }

    Sqlite3Helper* m_pDataInterface;
};

// Reads the current row, column by column in stored order, into the row's fields.
template <class Row>
void readRow(Sqlite3Helper& helper, Row& row) {
    helper.resetColumn();
    TableRead in(&helper);
    std::apply([&](auto&... field) { (in >> ... >> field); }, Row::fields(row));
}

// The number of columns a row reads.
template <class Row>
constexpr std::size_t columnCount() {
    return std::tuple_size_v<decltype(Row::fields(std::declval<Row&>()))>;
}
