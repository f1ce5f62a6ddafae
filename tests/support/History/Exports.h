#pragma once

#include "Instagram/History/IGAccountList.h"

/// The text of followers_1.json, and that of following.json, in the service's data export.
QByteArray followersJson(const IGAccountList& accounts);
QByteArray followingJson(const IGAccountList& accounts);

struct ZipEntry {
    QByteArray path;
    /// For a link, its target.
    QByteArray content;
    bool isLink = false;
};

/// JSON entries are deflated and all others stored, as photos are.
void writeZip(const QString& path, const QList<ZipEntry>& entries);

/// An export of both lists, laid out as the service does it. The lists are words, as for `accountsOf`.
void writeExportZip(const QString& path, std::string_view followers, std::string_view following = "");
