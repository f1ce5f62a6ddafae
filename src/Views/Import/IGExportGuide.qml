import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import
import Quenlith.Kit

// How to ask the service for its data export, so that the file can be imported as a snapshot. `compact` leaves out
// the header and the tip, `embedded` the file box, and words the last step for the import sheet around it.
ColumnLayout {
    id: guide

    property bool compact: false
    property bool embedded: false

    signal openPageRequested
    signal chooseFile
    signal direct

    spacing: 18

    DSCard {
        visible: !guide.compact
        padding: 22

        RowLayout {
            spacing: 18

            Item {
                Layout.preferredWidth: 68
                Layout.preferredHeight: 68
                DSShadow {
                    anchors.fill: parent
                    anchors.margins: -margin
                    radius: 18
                    color: DS.alpha(DSTheme.pink, 0.35)
                    blur: 12
                    offsetY: 6
                }
                DSFill {
                    anchors.fill: parent
                    radius: 18
                    colors: DSTheme.gradient
                }
                DSIcon {
                    anchors.centerIn: parent
                    name: "square.and.arrow.down.on.square.fill"
                    size: 30
                    color: "white"
                }
            }
            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true
                DSText {
                    text: Lang.t("Export from Instagram", "Exportar do Instagram")
                    textStyle: DS.Title2
                    weight: Font.Bold
                }
                DSText {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textStyle: DS.Callout
                    color: DSTheme.secondaryLabel
                    text: Lang.t("The official, zero-risk way for your account: Instagram generates a file with your followers and who you follow, including the date each started.",
                                 "O jeito oficial e sem risco para a conta: o próprio Instagram gera um arquivo com seus seguidores e quem você segue, incluindo a data em que cada um começou.")
                }
            }
            Item {
                Layout.minimumWidth: 12
            }
            DSPrimaryButton {
                text: Lang.t("Open on Instagram", "Abrir no Instagram")
                symbol: "arrow.up.right.square"
                onClicked: guide.openPageRequested()
                IGTip {
                    text: Lang.t("Opens the \"Download your information\" page in Accounts Center in your browser",
                                 "Abre a página \"Baixar suas informações\" da Central de Contas no navegador")
                }
            }
        }
    }

    DSCard {
        padding: 22

        ColumnLayout {
            spacing: 0

            IGStep {
                number: 1
                icon: "gearshape.fill"
                title: Lang.t("Open \"Download your information\"", "Abra \"Baixar suas informações\"")
                text: Lang.t("In the Instagram app or website, follow this path. Or use the \"Open on Instagram\" button to jump straight there.",
                             "No app ou no site do Instagram, siga este caminho. Ou use o botão \"Abrir no Instagram\" para ir direto.")
                IGPath {
                    items: [Lang.t("Settings", "Configurações"), Lang.t("Accounts Center", "Central de Contas"),
                        Lang.t("Your information and permissions", "Suas informações e permissões"),
                        Lang.t("Download your information", "Baixar suas informações")]
                }
            }
            IGStep {
                number: 2
                icon: "checklist"
                title: Lang.t("Select only followers and following", "Escolha só seguidores e seguindo")
                text: Lang.t("Tap \"Download or transfer information\", pick your Instagram account, and then choose \"Some of your information\".",
                             "Toque em \"Baixar ou transferir informações\", selecione sua conta do Instagram e depois \"Algumas de suas informações\".")
                IGOptionPill {
                    label: Lang.t("Connections", "Conexões")
                    value: Lang.t("Followers and following", "Seguidores e seguindo")
                    icon: "checkmark.square.fill"
                    highlight: true
                }
            }
            IGStep {
                number: 3
                icon: "slider.horizontal.3"
                title: Lang.t("Configure the file", "Configure o arquivo")
                text: Lang.t("Choose \"Download to device\" and set these options. Format must be JSON: the app cannot read HTML.",
                             "Escolha \"Baixar no dispositivo\" e ajuste as opções assim. O formato precisa ser JSON: em HTML o app não consegue ler.")
                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    IGOptionPill {
                        label: Lang.t("Destination", "Destino")
                        value: Lang.t("Download to device", "Baixar no dispositivo")
                        icon: "laptopcomputer"
                    }
                    IGOptionPill {
                        label: Lang.t("Date range", "Período")
                        value: Lang.t("All time", "Desde o início")
                        icon: "calendar"
                        highlight: true
                    }
                    IGOptionPill {
                        label: Lang.t("Format", "Formato")
                        value: "JSON"
                        icon: "curlybraces"
                        highlight: true
                    }
                    IGOptionPill {
                        label: Lang.t("Media quality", "Qualidade")
                        value: Lang.t("Any", "Qualquer uma")
                        icon: "photo"
                    }
                }
            }
            IGStep {
                number: 4
                icon: "envelope.badge.fill"
                title: Lang.t("Wait for Instagram's email", "Espere o e-mail do Instagram")
                text: Lang.t("The file is ready in a few minutes or hours. You'll get an email and notification; download the .zip from the same page. The link expires in a few days.",
                             "O arquivo fica pronto em alguns minutos ou horas. Você recebe um e-mail e uma notificação; baixe o .zip pela mesma página. O link expira em poucos dias.")
                Rectangle {
                    Layout.maximumWidth: parent.width
                    implicitWidth: sample.implicitWidth + 24
                    implicitHeight: sample.implicitHeight + 14
                    radius: height / 2
                    color: DS.alpha(DSTheme.label, 0.06)
                    RowLayout {
                        id: sample
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 24)
                        spacing: 8
                        DSIcon {
                            name: "doc.zipper"
                            color: DSTheme.pink
                            size: DS.callout
                        }
                        DSText {
                            Layout.fillWidth: true
                            text: Lang.t("instagram-yourusername-YYYY-MM-DD-….zip", "instagram-seuusuario-AAAA-MM-DD-….zip")
                            textStyle: DS.Callout
                            font.family: "monospace"
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                        }
                    }
                }
            }
            IGStep {
                number: 5
                icon: "tray.and.arrow.down.fill"
                isLast: true
                title: Lang.t("Bring the file here", "Traga o arquivo para cá")
                text: guide.embedded
                      ? Lang.t("Once downloaded, use \"Already downloaded, choose file\" below or pick \"Files\" in the modal. No need to unzip: check the preview and options before importing.",
                               "Depois de baixar, use \"Já baixei, escolher arquivo\" abaixo ou selecione \"Arquivos\" no modal. Não precisa descompactar: confira a prévia e as opções antes de importar.")
                      : Lang.t("Drag the .zip anywhere onto this window or use the box below. No need to unzip. The snapshot date is read from the filename.",
                               "Arraste o .zip para qualquer lugar desta janela ou use o quadro abaixo. Não precisa descompactar. A data da listagem é lida do nome do arquivo.")
            }
        }
    }

    IGDropBox {
        visible: !guide.embedded
        Layout.fillWidth: true
        title: Lang.t("Drop the Instagram .zip here", "Solte o .zip do Instagram aqui")
        subtitle: Lang.t("or click to choose the file (extracted folders also work)",
                         "ou clique para escolher o arquivo (também aceita a pasta extraída)")
        onClicked: guide.chooseFile()
    }

    DSCard {
        visible: !guide.compact
        padding: 18

        RowLayout {
            spacing: 14

            Rectangle {
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                radius: 22
                color: DS.alpha(DSTheme.amber, 0.14)
                DSIcon {
                    anchors.centerIn: parent
                    name: "lightbulb.fill"
                    size: DS.title2
                    color: DSTheme.amber
                }
            }
            ColumnLayout {
                spacing: 3
                Layout.fillWidth: true
                DSText {
                    text: Lang.t("Repeat from time to time", "Repita de tempos em tempos")
                    textStyle: DS.Headline
                }
                DSText {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textStyle: DS.Callout
                    color: DSTheme.secondaryLabel
                    text: Lang.t("Each export becomes a snapshot in your history, and comparing snapshots is how the app discovers who unfollowed you. Don't want to wait for the email? Use \"Refresh now\".",
                                 "Cada export vira uma listagem no histórico, e é comparando uma listagem com a anterior que o app descobre quem parou de te seguir. Sem querer esperar o e-mail? Use \"Atualizar agora\".")
                }
            }
            Item {
                Layout.minimumWidth: 12
            }
            DSSecondaryButton {
                text: Lang.t("Refresh now", "Atualizar agora")
                onClicked: guide.direct()
            }
        }
    }
}
