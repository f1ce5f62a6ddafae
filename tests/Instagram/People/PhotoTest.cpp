#include "Instagram/People/PeopleHome.h"

#include <QBuffer>

#include <avif/avif.h>

namespace {

struct PhotoTest : PeopleHome {
    /// Serves `bytes` at the scripted address of `username` and stores a profile that points there.
    void serve(const QString& username, HttpResponse response, const QString& picID = {})
    {
        // The answer is scripted before the profile is stored, so no download can start while the
        // address has nothing to serve.
        standIn.script("/scripted/" + username.toUtf8() + ".jpg", {std::move(response)});
        directory->upsert(profile(username, [&](IGProfile& p) {
            p.picURL = scriptedUrl(username);
            // Without an id the photo's key comes from the path of its address. A test that needs
            // a key of its own, such as "first" in
            // APhotoThatChangesDuringItsDownloadIsFetchedAgain, passes one.
            if (!picID.isEmpty())
                p.picID = picID;
        }));
    }

    /// A profile whose photo hangs until the client gives up.
    void hang(const QString& username)
    {
        standIn.script("/scripted/" + username.toUtf8() + ".jpg", {Reply::Hang()});
        directory->upsert(withPhoto(username, scriptedUrl(username)));
    }

    // Counts the requests since the start of the test, whether they were answered or not. The text
    // is found inside the path, so "/h1.jpg" matches "/scripted/h1.jpg", and the leading slash
    // keeps a longer name that ends in the same letters from counting.
    qsizetype requestsFor(const QString& username) const
    {
        return standIn.requests("/" + username.toUtf8() + ".jpg").size();
    }

    /// Lets the downloads that hold slots reach the server.
    void sendAll(qsizetype expected)
    {
        // The clock has to move first, because a download that holds a slot waits a little before
        // it sends. The request then travels outside that clock, so the count is polled. The
        // expected number is a total for the test: a caller that made one request earlier and
        // starts three more passes 4. A failed assertion here leaves only this helper, not the
        // test that called it.
        clock.advance(400ms);
        ASSERT_TRUE(waitUntil([&] { return standIn.requests("/scripted/").size() == expected; }));
    }
};

QImage square(QColor colour)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // An ASSERT needs a function that returns void, so a failed save is reported and the empty or
    // partial bytes are still returned.
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return buffer.data();
}

// Encodes through libavif itself. The pixel buffer is borrowed rather than copied, so the
// converted image has to stay alive and unchanged until avifImageRGBToYUV has run.
QByteArray avif(const QImage& source)
{
    QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
    avifImage* image = avifImageCreate(uint32_t(rgba.width()), uint32_t(rgba.height()), 8, AVIF_PIXEL_FORMAT_YUV444);
    avifRGBImage rgb;
    // Takes width, height and depth from the image and resets the other fields, so it has to come
    // before the format, pixels and row length are set.
    avifRGBImageSetDefaults(&rgb, image);
    rgb.format = AVIF_RGB_FORMAT_RGBA;
    rgb.pixels = rgba.bits();
    rgb.rowBytes = uint32_t(rgba.bytesPerLine());
    EXPECT_EQ(avifImageRGBToYUV(image, &rgb), AVIF_RESULT_OK);
    avifEncoder* encoder = avifEncoderCreate();
    encoder->speed = AVIF_SPEED_FASTEST;
    avifRWData output = AVIF_DATA_EMPTY;
    EXPECT_EQ(avifEncoderWrite(encoder, image, &output), AVIF_RESULT_OK);
    // This constructor copies the bytes, which is why the encoder's buffer can be freed right
    // after it.
    QByteArray bytes(reinterpret_cast<const char*>(output.data), qsizetype(output.size));
    avifRWDataFree(&output);
    avifEncoderDestroy(encoder);
    avifImageDestroy(image);
    return bytes;
}

// Lossy formats shift colours a little, so each channel may be off by up to 23. An expected red of
// 220 accepts 197 to 243.
bool isNearly(QColor colour, QColor expected)
{
    return std::abs(colour.red() - expected.red()) < 24 && std::abs(colour.green() - expected.green()) < 24
           && std::abs(colour.blue() - expected.blue()) < 24;
}

TEST_F(PhotoTest, DownloadsWithoutCookiesSavesTheBodyAndRecordsTheKey)
{
    // The profile has no photo id, so the key is made from the address. The query is left out of
    // it: "?oh=abc" does not appear in the key "/photos/s150x150/12.jpg" expected below, and a
    // change in the query alone would not make the photo look new.
    directory->upsert(withPhoto(u"ana"_s, photoUrl(u"12"_s) + u"?oh=abc"_s));
    EXPECT_EQ(directory->avatarTotal(), 1);

    const QImage photo = fetch(u"ana"_s);
    ASSERT_FALSE(photo.isNull());
    EXPECT_EQ(photo.size(), QSize(150, 150));
    EXPECT_EQ(directory->profile(u"ana"_s)->cachedPicID, u"/photos/s150x150/12.jpg"_s);
    EXPECT_EQ(directory->cachedAvatarCount(), 1);
    EXPECT_EQ(directory->prefetch().downloadedThisSession(), 1);

    const StandInRequest request = standIn.requests("/photos/").value(0);
    EXPECT_EQ(request.headers.first("Accept"), "image/avif,image/webp,image/*");
    EXPECT_TRUE(request.headers.first("User-Agent")->startsWith("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7)"));
    // nullopt says the header was not sent at all, which is stricter than an empty value.
    EXPECT_EQ(request.headers.first("Cookie"), std::nullopt);
    EXPECT_TRUE(readFile(photoPath(u"ana"_s)).startsWith("\xFF\xD8\xFF"));

    // The recorded key equals the profile's present key, so the second fetch returns null without
    // a request. The photo itself then comes from load.
    EXPECT_TRUE(fetch(u"ana"_s).isNull()) << "the saved photo is current";
    EXPECT_EQ(standIn.requests("/photos/").size(), 1);
    EXPECT_EQ(load(u"ana"_s), photo);
}

// The server calls each body application/octet-stream, so the format can only be told from the
// bytes. The files must hold those same bytes, not a re-encoded picture.
TEST_F(PhotoTest, DecodesEveryFormatByItsContent)
{
    const QColor red(220, 30, 30);
    const std::vector<std::pair<const char*, QByteArray>> bodies{
        {"png", encoded(square(red), "PNG")}, {"webp", encoded(square(red), "WEBP")}, {"avif", avif(square(red))}};
    for (const auto& [name, body] : bodies)
        serve(QString::fromLatin1(name), HttpResponse::make(200, "application/octet-stream", body));
    for (const auto& [name, body] : bodies) {
        SCOPED_TRACE(name);
        const QImage photo = fetch(QString::fromLatin1(name));
        ASSERT_EQ(photo.size(), QSize(16, 16));
        EXPECT_TRUE(isNearly(photo.pixelColor(8, 8), red)) << photo.pixelColor(8, 8).name().toStdString();
        EXPECT_EQ(readFile(photoPath(QString::fromLatin1(name))), body) << "saved as received";
    }

    // After a restart they come from their files.
    start();
    for (const auto& [name, body] : bodies) {
        SCOPED_TRACE(name);
        const QImage photo = load(QString::fromLatin1(name));
        ASSERT_EQ(photo.size(), QSize(16, 16));
        EXPECT_TRUE(isNearly(photo.pixelColor(8, 8), red));
    }
}

// Covers an error status, a page in place of a picture, and an SVG, which is refused although its
// type begins with "image/". The mark in the failed list is what makes the second fetch give up
// early, hence one request after two fetches.
TEST_F(PhotoTest, AFailedDownloadIsNotTriedAgainUntilTheProfileIsFedAgain)
{
    serve(u"missing"_s, Reply::failure(404, u"gone"_s));
    serve(u"page"_s, Reply::html(u"<html><body>Not a photo</body></html>"_s));
    serve(u"svg"_s, HttpResponse::make(200, "image/svg+xml", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)"));
    for (const QString& name : {u"missing"_s, u"page"_s, u"svg"_s}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(fetch(name).isNull());
        EXPECT_TRUE(directory->failed().contains(name));
        EXPECT_FALSE(QFile::exists(photoPath(name)));
        EXPECT_EQ(directory->profile(name)->cachedPicID, std::nullopt);
        EXPECT_TRUE(fetch(name).isNull());
        EXPECT_EQ(requestsFor(name), 1);
    }

    // serve also stores the profile again, with the same address as before. That alone lifts the
    // mark, even before a fetch; the count of 2 is the old request plus the new one.
    serve(u"missing"_s, HttpResponse::make(200, "image/png", encoded(square(Qt::blue), "PNG")));
    EXPECT_FALSE(directory->failed().contains(u"missing"_s));
    EXPECT_FALSE(fetch(u"missing"_s).isNull());
    EXPECT_EQ(requestsFor(u"missing"_s), 2);
}

TEST_F(PhotoTest, NeverAsksForTheDefaultPhotoOrForAnAccountThatMoved)
{
    directory->upsert(profile(u"anonymous"_s, [this](IGProfile& p) {
        p.picURL = photoUrl(u"1"_s);
        p.hasAnonymousPic = true;
    }));
    directory->upsert(profile(u"moved"_s, [this](IGProfile& p) {
        p.picURL = photoUrl(u"2"_s);
        p.renamedTo = u"elsewhere"_s;
    }));
    directory->upsert(profile(u"bare"_s));
    // This profile has a photo address like the others, and only the slash in its name rules it
    // out. Photos are looked up on disk by username, where a slash would separate directories.
    directory->upsert(withPhoto(u"a/b"_s, photoUrl(u"3"_s)));
    for (const QString& name : {u"anonymous"_s, u"moved"_s, u"bare"_s, u"a/b"_s, u"stranger"_s})
        EXPECT_TRUE(fetch(name).isNull()) << name;
    EXPECT_TRUE(standIn.requests("/photos/").isEmpty());
    // Passing over a profile is not a failure, so none of the five names is marked.
    EXPECT_TRUE(directory->failed().isEmpty());
    EXPECT_EQ(directory->avatarTotal(), 1);
}

TEST_F(PhotoTest, CallersShareOneDownloadAndThreeSlots)
{
    serve(u"shared"_s, HttpResponse::make(200, "image/png", encoded(square(Qt::green), "PNG")));
    // Both calls are made before either is awaited. Awaiting the first one here would finish the
    // download, and the second would have nothing left to share.
    auto first = directory->fetchAvatar(u"shared"_s, {});
    auto second = directory->fetchAvatar(u"shared"_s, {});
    const QImage photo = clock.await(std::move(first));
    EXPECT_FALSE(photo.isNull());
    EXPECT_EQ(clock.await(std::move(second)), photo);
    EXPECT_EQ(requestsFor(u"shared"_s), 1);

    for (const QString& name : {u"h1"_s, u"h2"_s, u"h3"_s})
        hang(name);
    serve(u"fourth"_s, HttpResponse::make(200, "image/png", encoded(square(Qt::green), "PNG")));
    std::vector<QCoro::Task<QImage>> tasks;
    // The order matters: the three hanging downloads must take the slots before "fourth" asks for
    // one.
    for (const QString& name : {u"h1"_s, u"h2"_s, u"h3"_s, u"fourth"_s})
        tasks.push_back(directory->fetchAvatar(name, {}));
    // Four requests in all: the one for "shared" and the three that hang.
    sendAll(4);
    clock.advance(5s);
    QCoreApplication::processEvents();
    EXPECT_EQ(requestsFor(u"fourth"_s), 0);

    // With the 400 ms and 5 s before, 25.4 s have now passed, enough for the hanging downloads to
    // time out. Their slots come free and "fourth" goes through.
    clock.advance(20s);
    EXPECT_FALSE(clock.await(std::move(tasks[3])).isNull());
    for (const QString& name : {u"h1"_s, u"h2"_s, u"h3"_s})
        EXPECT_TRUE(directory->failed().contains(name)) << "timed out";
}

TEST_F(PhotoTest, ALoneCallerThatGoesAwayCancelsTheDownload)
{
    hang(u"slow"_s);
    std::stop_source leaving;
    auto task = directory->fetchAvatar(u"slow"_s, leaving.get_token());
    sendAll(1);
    leaving.request_stop();
    EXPECT_THROW(clock.await(std::move(task)), Cancelled);
    // The caller gets Cancelled at once, while the download ends on its own a moment later. The
    // clock therefore runs on until the mark shows up.
    ASSERT_TRUE(clock.runUntil([this] { return directory->failed().contains(u"slow"_s); }, 1s));
    EXPECT_TRUE(waitUntil([this] { return standIn.requests("/slow.jpg").value(0).wasAborted; }));

    // One that still waits for a slot is forgotten without a mark; one that another caller awaits goes on.
    for (const QString& name : {u"h1"_s, u"h2"_s, u"h3"_s})
        hang(name);
    serve(u"queued"_s, HttpResponse::make(200, "image/png", encoded(square(Qt::green), "PNG")));
    std::vector<QCoro::Task<QImage>> hanging;
    for (const QString& name : {u"h1"_s, u"h2"_s, u"h3"_s})
        hanging.push_back(directory->fetchAvatar(name, {}));
    std::stop_source staying;
    // Joins the download of h1 that the first task in "hanging" already awaits, so stopping this
    // caller must leave the request alone.
    auto stays = directory->fetchAvatar(u"h1"_s, staying.get_token());
    // This source was stopped further up, so the token is already stopped when the call begins.
    // All three slots are taken, so the call could only have waited.
    auto queued = directory->fetchAvatar(u"queued"_s, leaving.get_token());
    // One request for "slow" and three for h1 to h3; "queued" must not be among them.
    sendAll(4);
    staying.request_stop();
    EXPECT_THROW(clock.await(std::move(stays)), Cancelled);
    EXPECT_THROW(clock.await(std::move(queued)), Cancelled);
    clock.advance(25s);
    // A download that times out ends with a null image, whereas a caller that stops gets an
    // exception.
    for (auto& task : hanging)
        EXPECT_TRUE(clock.await(std::move(task)).isNull());
    EXPECT_EQ(requestsFor(u"queued"_s), 0);
    EXPECT_FALSE(directory->failed().contains(u"queued"_s));
    EXPECT_EQ(standIn.requests("/h1.jpg").size(), 1);
}

TEST_F(PhotoTest, AFailedWriteReturnsThePhotoButRecordsNothing)
{
    serve(u"ana"_s, HttpResponse::make(200, "image/png", encoded(square(Qt::green), "PNG")));
    QImage photo;
    {
        // Writes fail as long as this object lives. The fetch has to finish inside the block, and
        // the checks after it run with a working disk again.
        const FullDisk full;
        photo = fetch(u"ana"_s);
    }
    EXPECT_FALSE(photo.isNull());
    EXPECT_EQ(directory->profile(u"ana"_s)->cachedPicID, std::nullopt);
    EXPECT_EQ(directory->cachedAvatarCount(), 0);
    EXPECT_TRUE(directory->failed().contains(u"ana"_s));
    EXPECT_FALSE(QFile::exists(photoPath(u"ana"_s)));
    // There is no file, as the line before checks, so this image can only come from memory. The
    // failed mark does not stand in its way.
    EXPECT_EQ(clock.await(directory->loadImage(u"ana"_s, {})), photo) << "kept in memory";
}

TEST_F(PhotoTest, ANewPhotoReplacesTheOldOneOnlyWhenFetched)
{
    directory->upsert(withPhoto(u"ana"_s, photoUrl(u"5"_s)));
    const QImage old = fetch(u"ana"_s);
    // The upsert merges into the stored profile, so the recorded key still names photo 5 while the
    // present key becomes "6_1". That difference is what makes the later fetch download again, and
    // load does not look at it.
    directory->upsert(profile(u"ana"_s, [this](IGProfile& p) {
        p.picURL = photoUrl(u"6"_s);
        p.picID = u"6_1"_s;
    }));
    start();
    EXPECT_EQ(load(u"ana"_s).pixelColor(1, 1), old.pixelColor(1, 1)) << "any saved photo, current or not";

    const QImage fresh = fetch(u"ana"_s);
    ASSERT_FALSE(fresh.isNull());
    EXPECT_NE(fresh.pixelColor(1, 1), old.pixelColor(1, 1));
    EXPECT_EQ(directory->profile(u"ana"_s)->cachedPicID, u"6_1"_s);
}

TEST_F(PhotoTest, APhotoThatChangesDuringItsDownloadIsFetchedAgain)
{
    serve(u"ana"_s, HttpResponse::make(200, "image/png", encoded(square(Qt::green), "PNG")), u"first"_s);
    // The coroutine runs as far as its first wait within this call, so it has taken the first
    // address and key before the profile changes below.
    auto task = directory->fetchAvatar(u"ana"_s, {});
    directory->upsert(profile(u"ana"_s, [this](IGProfile& p) {
        p.picURL = photoUrl(u"7"_s);
        p.picID = u"second"_s;
    }));
    EXPECT_FALSE(clock.await(std::move(task)).isNull());
    // The key recorded is the one the download began with. Recording "second" here would make the
    // old picture pass for the new one, and the next fetch would return null.
    EXPECT_EQ(directory->profile(u"ana"_s)->cachedPicID, u"first"_s);
    EXPECT_FALSE(fetch(u"ana"_s).isNull());
    EXPECT_EQ(directory->profile(u"ana"_s)->cachedPicID, u"second"_s);
}

TEST_F(PhotoTest, ClearingForgetsEveryPhoto)
{
    directory->upsert(withPhoto(u"ana"_s, photoUrl(u"5"_s)));
    directory->upsert(withPhoto(u"bo"_s, photoUrl(u"6"_s)));
    serve(u"failing"_s, Reply::failure(500, u"no"_s));
    ASSERT_FALSE(fetch(u"ana"_s).isNull());
    ASSERT_FALSE(fetch(u"bo"_s).isNull());
    ASSERT_TRUE(fetch(u"failing"_s).isNull());
    // A file in the photo folder that belongs to no profile. It is left out of the count of 2 and
    // must outlive the clearing.
    writeFile(paths.file(u"avatars/keep.png"_s), "not ours");
    const auto size = clock.await(directory->avatarCacheSize({}));
    EXPECT_EQ(size.count, 2);
    EXPECT_GT(size.bytes, 0);

    directory->clearAvatars();
    EXPECT_EQ(directory->cachedAvatarCount(), 0);
    EXPECT_TRUE(directory->failed().isEmpty());
    // Read back from the saved table, so the keys are gone from disk too and a restart could not
    // take the deleted photos for current.
    EXPECT_EQ(saved().find(u"ana"_s)->cachedPicID, std::nullopt) << "written at once";
    EXPECT_EQ(clock.await(directory->avatarCacheSize({})), IGAvatarCacheSize());
    EXPECT_TRUE(load(u"ana"_s).isNull());
    EXPECT_TRUE(QFile::exists(paths.file(u"avatars/keep.png"_s)));

    // Only the server's answer changes and the profile is not stored again. The fetch can succeed
    // only because the clearing lifted the failed mark.
    standIn.script("/scripted/failing", {HttpResponse::make(200, "image/png", encoded(square(Qt::red), "PNG"))});
    EXPECT_FALSE(fetch(u"failing"_s).isNull());
    EXPECT_FALSE(fetch(u"ana"_s).isNull());
}

} // namespace
