import QtQuick
import Quenlith.Design

// The small capital caption over a card's content. Upper-casing is the same in every language (ç becomes Ç).
DSText {
    size: DS.eyebrow
    weight: Font.Bold
    font.letterSpacing: 1.1
    font.capitalization: Font.AllUppercase
    color: DSTheme.secondaryLabel
}
