#pragma once

#include "Platform/Literals.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <optional>

/// Header fields in the order in which they travel. Names compare without regard to case.
struct HttpHeaders {
    QList<std::pair<QByteArray, QByteArray>> fields;

    void add(QByteArray name, QByteArray value) { fields.emplaceBack(std::move(name), std::move(value)); }
    QByteArrayList values(QByteArrayView name) const;
    std::optional<QByteArray> first(QByteArrayView name) const;
};

struct HttpRequest {
    QByteArray method;
    /// The path and query as they were sent.
    QByteArray target;
    HttpHeaders headers;
    QByteArray body;
    /// The body passed the server's limit and was not kept. The connection closes after the answer.
    bool isBodyTooLarge = false;

    QByteArray path() const { return target.split('?').first(); }
};

struct HttpResponse {
    int status = 200;
    HttpHeaders headers;
    QByteArray body;
    /// For a client: the address that answered, after redirects.
    QUrl url;
    /// In place of the standard reason phrase of the status.
    QByteArray reason = {};

    static HttpResponse make(int status, const QByteArray& contentType = {}, QByteArray body = {});
};

/// Whether the address is http or https and has a host.
bool isWebAddress(const QUrl& url);
