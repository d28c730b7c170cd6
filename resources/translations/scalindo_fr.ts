<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Startup</name>
    <message>
        <source>Usage: scalindo [OPTION]... [FILE]...
Opens the Scalindo window with the pictures FILE... in its list (a folder adds the pictures inside it).

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt's own options (-platform, -style, ...) are accepted too.
scalindo-batch converts from a terminal: see scalindo-batch --help.
</source>
        <translation>Usage : scalindo [OPTION]... [FICHIER]...
Ouvre la fenêtre de Scalindo avec les images FICHIER... dans sa liste (un dossier ajoute les images qu'il contient).

  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter

Les options propres à Qt (-platform, -style, ...) sont aussi acceptées.
scalindo-batch convertit depuis un terminal : voir scalindo-batch --help.
</translation>
    </message>
    <message>
        <source>scalindo: unknown option '%1'
Try 'scalindo --help'.
</source>
        <translation>scalindo : option inconnue « %1 »
Essayez « scalindo --help ».
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Vandrel Scalindo...</source>
        <translation>&amp;À propos de Vandrel Scalindo...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>All Supported files/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//</source>
        <translation>Tous les fichiers pris en charge/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)//</source>
        <translation>Format JPEG (*.jpg)/Format BMP (*.bmp)/Format GIF (*.gif)/Format JPEG 2000 (*.jp2)/Format TIFF (*.tif)/Format PNG (*.png)/Format ICON (*.ico)/Format WebP (*.webp)/Format AVIF (*.avif)//</translation>
    </message>
    <message>
        <source>Select Output Folder:</source>
        <translation>Choisir le dossier de sortie :</translation>
    </message>
    <message>
        <source>The image files you selected is empty.</source>
        <translation>La liste des images sélectionnées est vide.</translation>
    </message>
    <message>
        <source>New Width must be greater than 0.</source>
        <translation>La nouvelle largeur doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>New Percentage must be greater than 0.</source>
        <translation>Le nouveau pourcentage doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>Output folder has not been specified.</source>
        <translation>Aucun dossier de sortie n'a été indiqué.</translation>
    </message>
    <message>
        <source>New Height must be greater than 0.</source>
        <translation>La nouvelle hauteur doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>Output folder "%s" does NOT exist.<byte value="xd" />
<byte value="xd" />
Do you want to create it?</source>
        <translation>Le dossier de sortie « %s » n'existe PAS.

Voulez-vous le créer ?</translation>
    </message>
    <message>
        <source>Failed to create the folder "%s".</source>
        <translation>Impossible de créer le dossier « %s ».</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>Fichier BSX (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file "%s".</source>
        <translation>Impossible d'enregistrer le fichier « %s ».</translation>
    </message>
    <message>
        <source>Can NOT load the file "%s".</source>
        <translation>Impossible de charger le fichier « %s ».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>1. Select Image Files</source>
        <translation>1. Choisir les images</translation>
    </message>
    <message>
        <source>2. Output Options</source>
        <translation>2. Options de sortie</translation>
    </message>
    <message>
        <source>3. Convert Options</source>
        <translation>3. Options de conversion</translation>
    </message>
    <message>
        <source>FINISH !</source>
        <translation>TERMINER !</translation>
    </message>
    <message>
        <source>About Vandrel Scalindo</source>
        <translation>À propos de Vandrel Scalindo</translation>
    </message>
    <message>
        <source>Vandrel Scalindo Version %1</source>
        <translation>Vandrel Scalindo version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be converted.</source>
        <translation>%1 fichier(s) sur %2 n'ont pas pu être convertis.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Détails...</translation>
    </message>
    <message>
        <source>The conversion could not be started.</source>
        <translation>La conversion n'a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Save Setting...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Load Setting...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>N&amp;oToAll</source>
        <translation>N&amp;on pour tout</translation>
    </message>
    <message>
        <source>Y&amp;esToAll</source>
        <translation>O&amp;ui pour tout</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>The file already exists, overwrite?</source>
        <translation>Le fichier existe déjà. L'écraser ?</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Switch Width and Height to match long sides</source>
        <translation>Inverser largeur et hauteur selon le côté le plus long</translation>
    </message>
    <message>
        <source>Preserve Aspect Ratio</source>
        <translation>Garder les proportions</translation>
    </message>
    <message>
        <source>Don't resize when original size is less then the new one</source>
        <translation>Ne pas redimensionner si l'original est plus petit que la nouvelle taille</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>Ajouter un numéro</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>Supprimer les métadonnées (EXIF, GPS, numéro de série de l'appareil)</translation>
    </message>
    <message>
        <source>Convert colours to sRGB</source>
        <translation>Convertir les couleurs en sRGB</translation>
    </message>
    <message>
        <source>JPEG/WebP/AVIF quality:</source>
        <translation>Qualité JPEG/WebP/AVIF :</translation>
    </message>
    <message>
        <source>Background for transparency:</source>
        <translation>Fond pour la transparence :</translation>
    </message>
    <message>
        <source>When a file exists:</source>
        <translation>Si un fichier existe :</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>The output folder "%1" is too long to be kept: at most %2 bytes.</source>
        <translation>Le dossier de sortie « %1 » est trop long pour être conservé : %2 octets au plus.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format de sortie :</translation>
    </message>
    <message>
        <source>(save by original format!!!)</source>
        <translation>(enregistrer au format d'origine !!!)</translation>
    </message>
    <message>
        <source>(Files will be saved in original folder!!!)</source>
        <translation>(Les fichiers seront enregistrés dans le dossier d'origine !!!)</translation>
    </message>
    <message>
        <source>Keep original date/time attributes</source>
        <translation>Conserver la date et l'heure d'origine</translation>
    </message>
    <message>
        <source>Ask before overwrite</source>
        <translation>Demander avant d'écraser</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redim.</translation>
    </message>
    <message>
        <source>In Pixels</source>
        <translation>En pixels</translation>
    </message>
    <message>
        <source>In Percentage</source>
        <translation>En pourcentage</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licence :</translation>
    </message>
    <message>
        <source>Proprietary: all rights reserved by the Scalindo developers.</source>
        <translation>Propriétaire : tous droits réservés par les développeurs de Scalindo.</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>Bibliothèques :</translation>
    </message>
    <message>
        <source>No file manager is available to open the folder "%1".</source>
        <translation>Aucun gestionnaire de fichiers n'est disponible pour ouvrir le dossier « %1 ».</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>Redimensionner et convertir par lots</translation>
    </message>
</context>
</TS>
