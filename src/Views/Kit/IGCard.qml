import QtQuick
import Quenlith.Design

// The application's standard content card: a plain card with a radius of 20. Every caller gives its padding.
DSCard {
    cardStyle: DSCard.Plain
    radius: 20
}
