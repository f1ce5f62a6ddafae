#include "Core/JsonArraySplitter.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

struct Split {
    QList<QByteArray> elements;
    bool isValid = true;
    bool isComplete = false;
};

/// Feeds the text in pieces of `pieceSize` bytes, which puts the seams everywhere in turn.
Split split(QByteArrayView text, qsizetype pieceSize)
{
    Split result;
    JsonArraySplitter splitter([&result](QByteArray element) { result.elements.append(element); });
    for (qsizetype at = 0; at < text.size() && result.isValid; at += pieceSize)
        result.isValid = splitter.feed(text.sliced(at, std::min(pieceSize, text.size() - at)));
    result.isComplete = splitter.isComplete();
    return result;
}

TEST(JsonArraySplitterTest, CutsAnArrayIntoItsObjectsWhateverTheSeams)
{
    // Braces, quotes and backslashes inside texts, long stretches without any, and nesting.
    const QByteArray first = R"({"a":"x{y}\"z\\","b":{"c":[{"d":1}]}})";
    const QByteArray second = R"({"long":")" + QByteArray(100, 'n') + R"(\\\"}"})";
    const QByteArray text = " [\n  " + first + " ,\n\t" + second + "\n]\n";
    for (const qsizetype pieceSize :
         {qsizetype(1), qsizetype(2), qsizetype(7), qsizetype(16), qsizetype(17), text.size()}) {
        const Split result = split(text, pieceSize);
        EXPECT_TRUE(result.isValid) << pieceSize;
        EXPECT_TRUE(result.isComplete) << pieceSize;
        EXPECT_THAT(result.elements, ElementsAre(first, second)) << pieceSize;
    }
    EXPECT_TRUE(split("[]", 1).isComplete);
    EXPECT_THAT(split("\xEF\xBB\xBF[{}]", 100).elements, ElementsAre("{}"));
}

TEST(JsonArraySplitterTest, SeesEveryEscapeAndBraceWhereverItFallsInTheText)
{
    // The splitter looks at the text many bytes at a time: a run of quotes, braces and backslashes, shifted byte by
    // byte, puts each of them, and each escaped byte, at every place of such a block and on either side of its end.
    // Without a backslash nearby, braces inside texts are told apart from the quotes alone, and a block of them can
    // seem to close the element or not.
    const QByteArray withEscapes = R"("{\"\\\\\"}\\": "}}{{\\\"", "e": {"f": "\\"}})";
    const QByteArray withoutEscapes = R"("}}}": "{{", "e": {"f": "}"}, "g": [{"h": "{{}}}}"}, {}]})";
    for (const QByteArray& tricky : {withEscapes, withoutEscapes}) {
        for (int shift = 0; shift < 140; ++shift) {
            const QByteArray element = "{\"" + QByteArray(shift, 'p') + "\": 1, " + tricky;
            const QByteArray text = "[" + element + "," + element + "]";
            for (const qsizetype pieceSize : {qsizetype(15), qsizetype(33), qsizetype(100), text.size()}) {
                const Split result = split(text, pieceSize);
                EXPECT_TRUE(result.isComplete) << shift << " " << pieceSize;
                EXPECT_THAT(result.elements, ElementsAre(element, element))
                    << tricky.toStdString() << " " << shift << " " << pieceSize;
            }
        }
    }
}

TEST(JsonArraySplitterTest, RefusesWhatIsNoArrayOfObjects)
{
    for (const QByteArrayView text : {"{}", "[1]", "[{},]", "[{}{}]", "[,{}]", "[{}] []", "x"})
        EXPECT_FALSE(split(text, 1).isValid && split(text, 1).isComplete) << text.toByteArray().toStdString();
    EXPECT_FALSE(split(R"([{"a":"}"})", 3).isComplete);
    EXPECT_FALSE(split("[{}", 1).isComplete);
}

} // namespace
