/*
 * Parses text rows into owned records and hands the finished list to the given member function of
 * the reference manager, so that a test runs on its own table.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/singletons/CSingleton.h"
#include "refdata/CReferenceManager.h"
#include "refdata/TableRow.h"

namespace test_support {

using YARQ::ReferenceTable::CReferenceManager;
using YARQ::ReferenceTable::References;

// Replaces a table with rows written as in the archive (fields joined by ';').
template <class Record, class Regist>
void SetTable(const std::vector<std::string>& rows, Regist regist) {
    YARQ::ReferenceTable::RecordList<Record> list;
    for (const std::string& text : rows) {
        auto row = std::make_unique<Record>();
        // ReadRecordRow answers an error, so an empty optional means that the row was read.
        EXPECT_FALSE(YARQ::ReferenceTable::ReadRecordRow(text, *row).has_value()) << text;
        list.push_back(std::move(row));
    }
    EXPECT_TRUE((References().*regist)(std::move(list)));
}

}  // namespace test_support
