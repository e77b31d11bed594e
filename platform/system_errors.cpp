// The system's error numbers as the French the messages to the user are written in: the system's
// own texts follow its locale, which need not be French or even installed.
#include <cerrno>
#include <cstring>

#include "platform/internal.h"

std::u16string platform_internal::SystemErrorReason(int error) {
  switch (error) {
    case ENOSPC: return u"le disque est plein";
    case EDQUOT: return u"le quota d'espace disque est atteint";
    case EFBIG: return u"le fichier dépasserait la taille de fichier permise";
    case EACCES:
    case EPERM: return u"l'accès est refusé (droits insuffisants)";
    case EROFS: return u"le disque est en lecture seule";
    case ENOENT: return u"le fichier ou le dossier n'existe pas";
    case EISDIR: return u"c'est un dossier";
    case ENOTDIR: return u"un élément du chemin n'est pas un dossier";
    case ENAMETOOLONG: return u"le nom est trop long";
    case ELOOP: return u"trop de liens symboliques";
    case EIO: return u"erreur d'entrée-sortie du disque";
    case ETXTBSY:
    case EBUSY: return u"le fichier est occupé";
    case ENOEXEC: return u"ce n'est pas un programme exécutable";
    case EMFILE:
    case ENFILE: return u"trop de fichiers ouverts";
    case ENOMEM: return u"mémoire insuffisante";
    default:
      return FromUtf8("erreur système n° " + std::to_string(error) + " (" + std::strerror(error) +
                      ")");
  }
}
