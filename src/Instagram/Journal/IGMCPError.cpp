/*
 * Pairs a fixed code for programs with a localized message for people.
 */
#include "Instagram/Journal/IGMCPError.h"

#include "Core/Language.h"

IGMCPError IGMCPError::operationFailed()
{
    return {u"operation_failed"_s,
            localized(u"Could not complete the request.", u"Não foi possível concluir a solicitação.")};
}
