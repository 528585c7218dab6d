// The walks every on-demand query of DBManager is made of: one row into a record, rows into a list, a column of
// numbers, one value. Included only by DBManager's own sources.
#pragma once

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <vector>

#include "game/data/tables/db_manager.h"
#include "game/data/tables/table_read.h"

template <class Row>
void DBManager::queryRow(Row& row, std::string_view condition, std::initializer_list<SqlValue> values) {
    Row found;
    if (helper_->select(fmt::format("SELECT * FROM {} WHERE {}", Row::table, condition), values) && !helper_->atEnd()) {
        readRow(*helper_, found);
    }
    helper_->resetStmt();
    row = std::move(found);
}

// The current row is read before the step, so no match still gives one element of defaults.
template <class Row>
std::vector<Row> DBManager::queryRows(std::string_view condition, std::initializer_list<SqlValue> values) {
    std::vector<Row> rows;
    const bool ran = helper_->select(fmt::format("SELECT * FROM {} WHERE {}", Row::table, condition), values);
    do {
        readRow(*helper_, rows.emplace_back());
    } while (ran && !helper_->nextRowData());
    helper_->resetStmt();
    return rows;
}

template <class T>
T DBManager::queryValue(std::string_view sql, std::initializer_list<SqlValue> values) {
    T value{};
    if (helper_->select(sql, values) && !helper_->atEnd()) TableRead(helper_).getRowData(value, 0);
    helper_->resetStmt();
    return value;
}
