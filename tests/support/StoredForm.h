#pragma once

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"

#include <gtest/gtest.h>

/// Checks a record against the bytes that users' files hold: `value` is written as `json` to the byte, and `json` reads
/// back as a record that is written the same way again (and equals `value`, where records can be compared).
template <typename T>
void expectStoredAs(const T& value, std::string_view json)
{
    EXPECT_EQ(Json::encode(value).toStdString(), json);
    const auto read = Json::decode<T>(QByteArrayView(json.data(), qsizetype(json.size())));
    ASSERT_TRUE(read) << read.error().toStdString();
    EXPECT_EQ(Json::encode(*read).toStdString(), json);
    if constexpr (std::equality_comparable<T>) {
        EXPECT_TRUE(*read == value) << json;
    }
}
