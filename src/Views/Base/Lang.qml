pragma Singleton

import QtQml
import Quenlith.Base

// Fixed labels in both languages: text: Lang.t("Cancel", "Cancelar"). Bindings follow a switch of language.
LanguageModel {
    function t(english: string, portuguese: string): string {
        return isPortuguese ? portuguese : english
    }
}
