import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// How long the download will take for the counts that the user gives, and whether the export is the better way.
DSCard {
    id: card

    required property IGImportSheetModel sheet
    readonly property color titleColor: DSTheme.dark ? Qt.rgba(0.71, 0.55, 1.0, 1.0) : DSTheme.violet

    padding: 16

    ColumnLayout {
        spacing: 14

        RowLayout {
            spacing: 6
            DSIcon {
                name: "clock"
                size: DS.headline
                color: card.titleColor
            }
            DSText {
                text: Lang.t("Time estimate", "Estimativa de tempo")
                textStyle: DS.Headline
                color: card.titleColor
            }
        }
        DSText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
            text: Lang.t("Enter your profile's current counts. When available, we pre-fill with numbers from the latest snapshot; feel free to adjust them.",
                         "Informe as quantidades atuais do seu perfil. Quando disponíveis, preenchemos com os números da última coleta; você pode ajustá-los.")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            IGImportCountField {
                objectName: "followersCount"
                visible: card.sheet.form.showsFollowerCount
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: Lang.t("Followers", "Seguidores")
                accessibleName: card.sheet.form.followerCountName
                text: card.sheet.form.estimatedFollowers
                onEdited: value => card.sheet.form.estimatedFollowers = value
            }
            IGImportCountField {
                objectName: "followingCount"
                visible: card.sheet.form.showsFollowingCount
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: Lang.t("Following", "Seguindo")
                accessibleName: card.sheet.form.followingCountName
                text: card.sheet.form.estimatedFollowing
                onEdited: value => card.sheet.form.estimatedFollowing = value
            }
        }

        RowLayout {
            visible: !card.sheet.lines.hasEstimate
            spacing: 6
            Layout.fillWidth: true
            DSIcon {
                name: "info.circle"
                size: DS.caption
                color: DSTheme.secondaryLabel
            }
            DSText {
                Layout.fillWidth: true
                text: Lang.t("Fill in the counts for the selected lists to calculate.",
                             "Preencha as quantidades das listas selecionadas para calcular.")
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
                wrapMode: Text.WordWrap
            }
        }

        RowLayout {
            visible: card.sheet.lines.hasEstimate
            spacing: 8
            Layout.fillWidth: true
            DSText {
                text: card.sheet.lines.estimateLabel
                textStyle: DS.Title2
                weight: Font.Bold
            }
            Item {
                Layout.fillWidth: true
            }
            DSText {
                text: card.sheet.lines.estimateRequests
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
            }
        }

        ColumnLayout {
            visible: card.sheet.lines.hasEstimate
            spacing: 8
            Layout.fillWidth: true

            RowLayout {
                spacing: 6
                readonly property color tone: card.sheet.lines.recommendsDownload ? DSTheme.gained : DSTheme.warn
                DSIcon {
                    name: card.sheet.lines.recommendsDownload ? "checkmark.circle.fill" : "doc.zipper"
                    size: DS.callout
                    color: parent.tone
                }
                DSText {
                    text: card.sheet.lines.recommendsDownload
                          ? Lang.t("API recommended for this import", "API recomendada para esta importação")
                          : Lang.t("Prefer importing by file", "Prefira importar por arquivo")
                    textStyle: DS.Callout
                    weight: Font.DemiBold
                    color: parent.tone
                }
            }
            DSText {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
                text: card.sheet.lines.recommendsDownload
                      ? Lang.t("Estimated time is under 30 minutes.", "A faixa estimada fica abaixo de 30 minutos.")
                      : Lang.t("Estimated time is 30 minutes or more. Instagram's official export is recommended for this size.",
                               "A previsão chega a 30 minutos ou mais. O export do Instagram é mais indicado para esse volume.")
            }
            DSSecondaryButton {
                visible: !card.sheet.lines.recommendsDownload
                text: Lang.t("Use files and see how to export", "Usar arquivos e ver como exportar")
                onClicked: card.sheet.useFilesAndShowGuide()
            }
        }

        DSText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
            text: Lang.t("Includes pages and configured pauses. Network conditions and extra waits requested by Instagram may increase this time.",
                         "Inclui páginas e pausas configuradas. A rede e esperas adicionais solicitadas pelo Instagram podem aumentar esse tempo.")
        }
    }
}
