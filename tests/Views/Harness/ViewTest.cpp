#include "Views/Harness/ViewTest.h"

#include "Core/Language.h"
#include "Platform/Desktop/Appearance.h"
#include "support/Patience.h"

#include <QAnimationDriver>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTest>

namespace {

constexpr int margin = 24;

const QString imports =
    u"import QtQuick\nimport QtQuick.Layouts\nimport Quenlith.Base\nimport Quenlith.Design\nimport Quenlith.Kit\n"_s;

} // namespace

/// Drives the animations by steps that the test takes, instead of by the wall clock.
class ViewTest::FrameClock : public QAnimationDriver {
public:
    qint64 elapsed() const override { return m_now; }

    void step(qint64 milliseconds)
    {
        m_now += milliseconds;
        advance();
    }

private:
    qint64 m_now = 0;
};

QString viewShotsFolder()
{
    const QString folder = qEnvironmentVariable("QUENLITH_VIEW_SHOTS", QStringLiteral(VIEW_SHOTS_DIR));
    QDir().mkpath(folder);
    return folder;
}

ViewTest::ViewTest()
{
    // Draws on this thread, so that a picture is taken of the frame that the steps of `settle` made.
    qputenv("QSG_RENDER_LOOP", "basic");
    m_window = std::make_unique<QQuickWindow>();
    m_window->setFlag(Qt::FramelessWindowHint);
    m_window->setColor(Qt::transparent);
    m_frames = std::make_unique<FrameClock>();
    m_frames->install();
}

ViewTest::~ViewTest()
{
    m_item.reset();
    m_ground.reset();
    m_window.reset();
    m_frames->uninstall();
}

void ViewTest::quit()
{
    m_item.reset();
    m_ground.reset();
    m_engine.reset();
    AppTest::quit();
}

ViewEngine& ViewTest::engine()
{
    if (!m_engine)
        m_engine = std::make_unique<ViewEngine>(services());
    return *m_engine;
}

QQuickItem* ViewTest::show(const QString& qml, QSize size)
{
    m_item.reset();
    if (!m_ground) {
        // The page's ground, which follows the appearance as the views do.
        QQmlComponent ground(&engine());
        ground.setData((imports + u"Rectangle { anchors.fill: parent; color: DSTheme.canvas }"_s).toUtf8(),
                       QUrl(u"qrc:/tests/Ground.qml"_s));
        m_ground.reset(qobject_cast<QQuickItem*>(ground.create()));
        if (!m_ground) {
            ADD_FAILURE() << ground.errorString().toStdString();
            return nullptr;
        }
        m_ground->setParentItem(m_window->contentItem());
    }

    QQmlComponent component(&engine());
    component.setData((imports + qml).toUtf8(), QUrl(u"qrc:/tests/Shown.qml"_s));
    if (!component.isReady()) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    QObject* object = component.beginCreate(engine().rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item)
        item->setParentItem(m_window->contentItem());
    if (object)
        component.completeCreate();
    if (!item) {
        delete object;
        ADD_FAILURE() << "not an item: " << component.errorString().toStdString();
        return nullptr;
    }
    m_item.reset(item);

    // A margin around the view leaves room for its shadows.
    m_item->setPosition(QPointF(margin, margin));
    if (size.isValid())
        m_item->setSize(size);
    fit();
    if (!m_window->isVisible()) {
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get(), patience));
        // Keys go to the active window only.
        m_window->requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get(), patience));
    }
    settle(std::chrono::milliseconds(50));
    return m_item.get();
}

QSize ViewTest::fitting() const
{
    const auto extent = [](qreal set, qreal implicit) {
        return int(std::ceil(std::max(set > 0 ? set : implicit, 1.0)));
    };
    return {extent(m_item->width(), m_item->implicitWidth()) + 2 * margin,
            extent(m_item->height(), m_item->implicitHeight()) + 2 * margin};
}

void ViewTest::fit()
{
    const QSize wanted = fitting();
    m_window->resize(wanted);
    // The display answers a resize later, and the window takes its new size only once that answer has been read; a
    // picture taken before then is drawn at the old size, with the view cut off and every text out of its place. On
    // a busy machine the answer can come after the round trip of `sync`, so this waits for the size itself.
    if (m_window->isVisible()) {
        QGuiApplication::sync();
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_window->size() == wanted; }, patience))
            << "the window is still " << m_window->width() << "x" << m_window->height() << ", not " << wanted.width()
            << "x" << wanted.height();
    }
}

QImage ViewTest::shoot(const QString& name)
{
    settle(std::chrono::milliseconds(50));
    // Layouts may have grown since the view was shown, and work that ends in real time, such as a count made on a
    // worker, may grow them again while the window takes its new size. The picture is taken once the window fits the
    // view as it stands: one that grew past its bottom leaves its last row outside or half in.
    if (m_item) {
        fit();
        settle(std::chrono::milliseconds(50));
    }
    QImage picture;
    for (int round = 0;; ++round) {
        // Drawing lays the view out first, which may grow it too.
        picture = m_window->grabWindow();
        if (!m_item || m_window->size() == fitting())
            break;
        if (round == 10) {
            ADD_FAILURE() << "the view keeps changing its size";
            break;
        }
        fit();
        settle(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(picture.isNull());
    picture.save(QDir(viewShotsFolder()).filePath(name + u".png"_s));
    return picture;
}

namespace {

/// The visible text items that say `text`, under `item`.
void findTexts(QQuickItem* item, const QString& text, QList<QQuickItem*>& found)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") && item->property("text").toString() == text)
        found.append(item);
    for (QQuickItem* child : item->childItems())
        findTexts(child, text, found);
}

/// What is left of the item's box, in the window, once every clipping parent has cut it.
QRectF visibleRect(QQuickItem* item)
{
    QRectF area = item->mapRectToScene(item->boundingRect());
    for (QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->clip())
            area &= parent->mapRectToScene(parent->boundingRect());
    }
    return area;
}

void collectTexts(QQuickItem* item, QStringList& texts)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
        texts.append(item->property("text").toString());
    for (QQuickItem* child : item->childItems())
        collectTexts(child, texts);
}

bool holdsSeveralColours(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != picture.pixel(0, 0))
                return true;
        }
    }
    return false;
}

} // namespace

void ViewTest::expectShows(const QImage& picture, const QStringList& texts)
{
    // Popups live beside the content item, under the window's root.
    QQuickItem* root = m_window->contentItem();
    while (root->parentItem())
        root = root->parentItem();
    const QRectF window(QPointF(), m_window->size());
    const qreal scale = picture.devicePixelRatio();
    for (const QString& text : texts) {
        QList<QQuickItem*> items;
        findTexts(root, text, items);
        if (items.isEmpty()) {
            QStringList shown;
            collectTexts(root, shown);
            ADD_FAILURE() << "no visible text says \"" << text.toStdString()
                          << "\"; the window shows: " << shown.join(u" | "_s).toStdString();
            continue;
        }
        // One of them is enough: a text may also stand in a part that is scrolled or clipped away.
        bool isInside = false;
        bool isDrawn = false;
        QStringList places;
        for (QQuickItem* item : std::as_const(items)) {
            const QRectF area = visibleRect(item) & window;
            if (area.width() < 1 || area.height() < 1)
                continue;
            isInside = true;
            const QRect pixels = QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect() & picture.rect();
            isDrawn = isDrawn || holdsSeveralColours(picture.copy(pixels));
            places.append(u"%1,%2 %3x%4"_s.arg(pixels.x()).arg(pixels.y()).arg(pixels.width()).arg(pixels.height()));
        }
        if (!isInside)
            ADD_FAILURE() << '"' << text.toStdString() << "\" lies outside the window or is clipped away";
        else if (!isDrawn)
            ADD_FAILURE() << '"' << text.toStdString() << "\" is not drawn: its place in the picture is one colour ("
                          << places.join(u", "_s).toStdString() << " in a picture of " << picture.width() << "x"
                          << picture.height() << ")";
    }
}

void ViewTest::eachLook(const std::function<void(const QString& look)>& body)
{
    for (const bool dark : {false, true}) {
        for (const bool portuguese : {false, true}) {
            setDark(dark);
            setPortuguese(portuguese);
            body((dark ? u"dark"_s : u"light"_s) + (portuguese ? u"-pt"_s : u"-en"_s));
        }
    }
    setDark(false);
    setPortuguese(false);
}

void ViewTest::setDark(bool dark)
{
    services().appearance.setDark(dark);
}

void ViewTest::setPortuguese(bool portuguese)
{
    services().localization.setLanguage(portuguese ? IGLanguage::pt : IGLanguage::en);
}

QQuickItem* ViewTest::find(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = find(child, name))
            return found;
    }
    return nullptr;
}

void ViewTest::settle(std::chrono::milliseconds time)
{
    constexpr qint64 frame = 16;
    for (qint64 passed = 0; passed <= time.count(); passed += frame) {
        m_frames->step(frame);
        QCoreApplication::processEvents();
    }
    // The window draws when the display's timer for its next frame comes, a few milliseconds of real time away, which
    // the steps above may all have passed before. A list makes its rows, and a layout places its items, as a frame is
    // drawn: one is drawn here, so that the test reads them as they stand.
    if (m_window->isExposed()) {
        QEvent frameDue(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(m_window.get(), &frameDue);
    }
}
