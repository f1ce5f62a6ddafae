/*
 * Words an import failure for the user, as a name followed by the reason in English or Portuguese.
 */
#include "Instagram/History/IGImportError.h"

#include "Core/Language.h"

namespace {

QString reasonOf(IGImportError error)
{
    // There is no default case, so a compiler that checks switches over enums can report an
    // enumerator without a text. A value that matches no case would run into Q_UNREACHABLE, which
    // is undefined behaviour in a release build.
    switch (error) {
    case IGImportError::noData:
        return localized(
            u": no followers_*.json or following.json found. Request your Instagram export in JSON format.",
            u": nenhum followers_*.json ou following.json encontrado. Peça o export do Instagram em formato JSON.");
    case IGImportError::unzipFailed:
        return localized(u": could not unzip the file.", u": não foi possível descompactar o arquivo.");
    case IGImportError::duplicate:
        return localized(u": this export was already imported (same lists and same date).",
                         u": esse export já foi importado (mesmas listas e mesma data).");
    case IGImportError::missingList:
        return localized(
            u": the selected list is not in this export. Choose another file or change what you want to import.",
            u": a lista selecionada não está neste export. Escolha outro arquivo ou altere o que deseja importar.");
    case IGImportError::invalidData:
        return localized(u": invalid JSON or unrecognized list format. Export again in JSON format.",
                         u": JSON inválido ou formato de lista não reconhecido. Exporte novamente em formato JSON.");
    }
    Q_UNREACHABLE();
}

} // namespace

QString describe(IGImportError error, const QString& name)
{
    // Nothing is put between the two, because each reason brings its own colon: "export.zip" gives
    // "export.zip: could not unzip the file."
    return name + reasonOf(error);
}
