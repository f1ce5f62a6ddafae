import QtQml
import Quenlith.Base

// Fixed labels in both languages, as `Lang` gives them, for a part that the window keeps made out of sight: a switch
// of language reaches them only once the part shows again, in the frame that first shows it, rather than laying out
// every label of every hidden part at once. `LangWhenShown { id: lang }`, then `text: lang.t("Cancel", "Cancelar")`.
LanguageModel {
    function t(english: string, portuguese: string): string {
        return isPortuguese ? portuguese : english
    }
}
