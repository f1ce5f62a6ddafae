/*
 * Looks up header fields, builds responses and recognises web addresses; `first` rests on
 * `values`, so both match names alike.
 */
#include "Platform/Http.h"

QByteArrayList HttpHeaders::values(QByteArrayView name) const
{
    QByteArrayList found;
    for (const auto& [fieldName, value] : fields) {
        if (fieldName.compare(name, Qt::CaseInsensitive) == 0)
            found.append(value);
    }
    return found;
}

std::optional<QByteArray> HttpHeaders::first(QByteArrayView name) const
{
    const QByteArrayList found = values(name);
    // A field sent with an empty value gives an empty array, not nullopt.
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

HttpResponse HttpResponse::make(int status, const QByteArray& contentType, QByteArray body)
{
    HttpResponse response{.status = status, .body = std::move(body)};
    if (!contentType.isEmpty())
        response.headers.add("Content-Type", contentType);
    return response;
}

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"https" || url.scheme() == u"http");
}
