/*
 * Declares the printers that GoogleTest picks up for Qt and time types; a test file has to include
 * it before it prints one of them, or the default output is used.
 */
#pragma once

#include "Platform/Time.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <gtest/gtest.h>

// How failed expectations show these types.

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QUrl& url, std::ostream* out);
void PrintTo(const QJsonValue& value, std::ostream* out);
void PrintTo(const QJsonObject& object, std::ostream* out);
void PrintTo(const QJsonArray& array, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

// Replaces GoogleTest's printer for this exact type, so no PrintTo overload is looked up.
template <>
struct testing::internal::UniversalPrinter<Instant> {
    static void Print(Instant instant, std::ostream* out) { *out << toIso8601(instant); }
};

template <>
struct testing::internal::UniversalPrinter<Duration> {
    static void Print(Duration duration, std::ostream* out) { *out << duration.count() << " ms"; }
};
