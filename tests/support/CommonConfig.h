/*
 * Builds configuration rows from text pairs and registers them in the reference manager singleton,
 * so they outlast the call and the calling test.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/CSingleton.h"
#include "refdata/CReferenceManager.h"
#include "refdata/TableRow.h"

// Replaces the loaded common-configuration table with these (key, value) rows.
inline void SetCommonConfig(const std::vector<std::pair<std::string, std::string>>& rows) {
    using YARQ::ReferenceTable::CRefCommonConfig;
    YARQ::ReferenceTable::RecordList<CRefCommonConfig> list;
    for (const auto& [key, value] : rows) {
        auto row = std::make_unique<CRefCommonConfig>();
        // The pair ("a", "5") is read as "a;5", so a semicolon inside a key or value would look
        // like another separator.
        YARQ::ReferenceTable::ReadRecordRow(key + ";" + value, *row);
        list.push_back(std::move(row));
    }
    YARQ::Engine::Utility::CSingleton<YARQ::ReferenceTable::CReferenceManager>::Instance().RegistRefCommonConfig(
        std::move(list));
}
