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

Qt&apos;s own options (-platform, -style, ...) are accepted too.
scalindo-batch converts from a terminal: see scalindo-batch --help.
</source>
        <translation>Usage : scalindo [OPTION]... [FICHIER]...
Ouvre la fenêtre de Scalindo avec les images FICHIER... dans sa liste (un dossier ajoute les images qu&apos;il contient).

  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter

Les options propres à Qt (-platform, -style, ...) sont aussi acceptées.
scalindo-batch convertit depuis un terminal : voir scalindo-batch --help.
</translation>
    </message>
    <message>
        <source>scalindo: unknown option &apos;%1&apos;
Try &apos;scalindo --help&apos;.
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
        <source>All Supported files/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</source>
        <translation>Tous les fichiers pris en charge/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)/JPEG XL Format (*.jxl)/HEIC Format (*.heic)//</source>
        <translation>Format JPEG (*.jpg)/Format BMP (*.bmp)/Format GIF (*.gif)/Format JPEG 2000 (*.jp2)/Format TIFF (*.tif)/Format PNG (*.png)/Format ICON (*.ico)/Format WebP (*.webp)/Format AVIF (*.avif)/Format JPEG XL (*.jxl)/Format HEIC (*.heic)//</translation>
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
        <translation>Aucun dossier de sortie n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>New Height must be greater than 0.</source>
        <translation>La nouvelle hauteur doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>Output folder &quot;%s&quot; does NOT exist.<byte value="xd"/>
<byte value="xd"/>
Do you want to create it?</source>
        <translation>Le dossier de sortie « %s » n&apos;existe PAS.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous le créer ?</translation>
    </message>
    <message>
        <source>Failed to create the folder &quot;%s&quot;.</source>
        <translation>Impossible de créer le dossier « %s ».</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>Fichier BSX (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file &quot;%s&quot;.</source>
        <translation>Impossible d&apos;enregistrer le fichier « %s ».</translation>
    </message>
    <message>
        <source>Can NOT load the file &quot;%s&quot;.</source>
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
    <message>
        <source>This will replace 1 original picture. Replace it?</source>
        <translation>Cela va remplacer 1 image d&apos;origine. La remplacer ?</translation>
    </message>
    <message>
        <source>This will replace %s original pictures. Replace them?</source>
        <translation>Cela va remplacer %s images d&apos;origine. Les remplacer ?</translation>
    </message>
    <message>
        <source>%1 converted, %2 with warnings, %3 skipped, %4 failed, %5 not started</source>
        <translation>Converties : %1, avec avertissements : %2, ignorées : %3, en échec : %4, non commencées : %5</translation>
    </message>
    <message>
        <source>The conversion has finished.</source>
        <translation>La conversion est terminée.</translation>
    </message>
    <message>
        <source>The conversion was stopped.</source>
        <translation>La conversion a été arrêtée.</translation>
    </message>
    <message>
        <source>These files are not pictures and were not added:</source>
        <translation>Ces fichiers ne sont pas des images et n&apos;ont pas été ajoutés :</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Size in pixels</source>
        <translation>Taille en pixels</translation>
    </message>
    <message>
        <source>Size in percent</source>
        <translation>Taille en pourcentage</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Nouvelle largeur</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Nouvelle hauteur</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>The pictures to convert. Drop files or folders here; Delete removes the selected ones; a click on a column title sorts the list.</source>
        <translation>Les images à convertir. Déposez ici des fichiers ou des dossiers ; Suppr retire la sélection ; un clic sur un titre de colonne trie la liste.</translation>
    </message>
    <message>
        <source>Choose pictures to add to the list.</source>
        <translation>Choisir des images à ajouter à la liste.</translation>
    </message>
    <message>
        <source>Remove the selected pictures from the list.</source>
        <translation>Retirer de la liste les images sélectionnées.</translation>
    </message>
    <message>
        <source>Remove every picture from the list.</source>
        <translation>Retirer toutes les images de la liste.</translation>
    </message>
    <message>
        <source>Show a small picture of the selected file.</source>
        <translation>Afficher une miniature du fichier sélectionné.</translation>
    </message>
    <message>
        <source>A small picture of the selected file.</source>
        <translation>Une miniature du fichier sélectionné.</translation>
    </message>
    <message>
        <source>Give each converted picture the date and time of its original.</source>
        <translation>Donner à chaque image convertie la date et l&apos;heure de son original.</translation>
    </message>
    <message>
        <source>Ask before a converted picture replaces an existing file.</source>
        <translation>Demander avant qu&apos;une image convertie ne remplace un fichier existant.</translation>
    </message>
    <message>
        <source>Convert to the format chosen beside it; when off, each picture keeps its own format.</source>
        <translation>Convertir dans le format choisi à côté ; sinon, chaque image garde son propre format.</translation>
    </message>
    <message>
        <source>The format of the converted pictures.</source>
        <translation>Le format des images converties.</translation>
    </message>
    <message>
        <source>Save into the folder chosen beside it; when off, each picture is saved beside its original.</source>
        <translation>Enregistrer dans le dossier choisi à côté ; sinon, chaque image est enregistrée à côté de son original.</translation>
    </message>
    <message>
        <source>The folder the converted pictures go to. A name without a slash is a folder beside the first picture.</source>
        <translation>Le dossier où vont les images converties. Un nom sans barre oblique désigne un dossier à côté de la première image.</translation>
    </message>
    <message>
        <source>Choose the output folder.</source>
        <translation>Choisir le dossier de sortie.</translation>
    </message>
    <message>
        <source>Change the size of the pictures.</source>
        <translation>Changer la taille des images.</translation>
    </message>
    <message>
        <source>Give the new size in pixels.</source>
        <translation>Indiquer la nouvelle taille en pixels.</translation>
    </message>
    <message>
        <source>Give the new size as a percentage of the original.</source>
        <translation>Indiquer la nouvelle taille en pourcentage de l&apos;original.</translation>
    </message>
    <message>
        <source>The new width and height in pixels, and how pictures fit them.</source>
        <translation>La nouvelle largeur et la nouvelle hauteur en pixels, et la façon dont les images s&apos;y ajustent.</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>La nouvelle taille en pourcentage de l&apos;original.</translation>
    </message>
    <message>
        <source>The largest width in pixels. The arrow keys step it.</source>
        <translation>La largeur maximale en pixels. Les touches fléchées la font varier.</translation>
    </message>
    <message>
        <source>The largest height in pixels. The arrow keys step it.</source>
        <translation>La hauteur maximale en pixels. Les touches fléchées la font varier.</translation>
    </message>
    <message>
        <source>Swap width and height for pictures whose long side is the other one.</source>
        <translation>Inverser largeur et hauteur pour les images dont le grand côté est l&apos;autre.</translation>
    </message>
    <message>
        <source>Keep the proportions of each picture.</source>
        <translation>Conserver les proportions de chaque image.</translation>
    </message>
    <message>
        <source>Leave pictures that are already smaller than the new size as they are.</source>
        <translation>Laisser telles quelles les images déjà plus petites que la nouvelle taille.</translation>
    </message>
    <message>
        <source>The new size in percent of the original: 50 halves each side. The arrow keys step it.</source>
        <translation>La nouvelle taille en pourcentage de l&apos;original : 50 divise chaque côté par deux. Les touches fléchées la font varier.</translation>
    </message>
    <message>
        <source>Step the value up or down.</source>
        <translation>Augmenter ou diminuer la valeur d&apos;un pas.</translation>
    </message>
    <message>
        <source>About the program.</source>
        <translation>À propos du programme.</translation>
    </message>
    <message>
        <source>Save the current options to a settings file.</source>
        <translation>Enregistrer les options actuelles dans un fichier de réglages.</translation>
    </message>
    <message>
        <source>Load the options from a settings file.</source>
        <translation>Charger les options depuis un fichier de réglages.</translation>
    </message>
    <message>
        <source>More options: quality, metadata, background colour and existing files.</source>
        <translation>Plus d&apos;options : qualité, métadonnées, couleur de fond et fichiers existants.</translation>
    </message>
    <message>
        <source>Convert every picture in the list with these options.</source>
        <translation>Convertir toutes les images de la liste avec ces options.</translation>
    </message>
    <message>
        <source>Open the output folder.</source>
        <translation>Ouvrir le dossier de sortie.</translation>
    </message>
    <message>
        <source>Stop the conversion; once it has ended, close this window.</source>
        <translation>Arrêter la conversion ; une fois terminée, fermer cette fenêtre.</translation>
    </message>
    <message>
        <source>List the files that failed or were converted with warnings.</source>
        <translation>Lister les fichiers en échec ou convertis avec des avertissements.</translation>
    </message>
    <message>
        <source>How many of the files are done.</source>
        <translation>Combien de fichiers sont terminés.</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>The outputs made of each file, in order. The first is the main window&apos;s own settings.</source>
        <translation>Les sorties produites à partir de chaque fichier, dans l&apos;ordre. La première correspond aux réglages de la fenêtre principale.</translation>
    </message>
    <message>
        <source>Add an output made of each file as well.</source>
        <translation>Ajouter une autre sortie produite à partir de chaque fichier.</translation>
    </message>
    <message>
        <source>Change the selected output.</source>
        <translation>Modifier la sortie sélectionnée.</translation>
    </message>
    <message>
        <source>Remove the selected output.</source>
        <translation>Retirer la sortie sélectionnée.</translation>
    </message>
    <message>
        <source>Add a named output: the shipped ones, then your own.</source>
        <translation>Ajouter une sortie nommée : celles fournies, puis les vôtres.</translation>
    </message>
    <message>
        <source>Keep the selected output as a preset of your own.</source>
        <translation>Garder la sortie sélectionnée comme préréglage personnel.</translation>
    </message>
    <message>
        <source>How many files each picture in the list gives.</source>
        <translation>Nombre de fichiers produits par chaque image de la liste.</translation>
    </message>
    <message>
        <source>How the size is found: a box or a percentage as in the main window, an edge&apos;s length, or a fill cropped to exactly the width and height.</source>
        <translation>Comment la taille est obtenue : un cadre ou un pourcentage comme dans la fenêtre principale, la longueur d&apos;un côté, ou un remplissage recadré exactement à la largeur et à la hauteur.</translation>
    </message>
    <message>
        <source>Which part of the picture a fill keeps: the centre, an edge, a corner or the subject.</source>
        <translation>La partie de l&apos;image que garde le remplissage : le centre, un bord, un coin ou le sujet.</translation>
    </message>
    <message>
        <source>The largest file wanted: the highest quality that fits is chosen.</source>
        <translation>Le plus gros fichier voulu : la qualité la plus haute qui tient est choisie.</translation>
    </message>
    <message>
        <source>A light sharpening after the picture is made smaller.</source>
        <translation>Une légère accentuation de la netteté après la réduction de l&apos;image.</translation>
    </message>
    <message>
        <source>Keep the original file when the new one, of the same size and format, would be larger.</source>
        <translation>Garder le fichier original quand le nouveau, de même taille et de même format, serait plus gros.</translation>
    </message>
    <message>
        <source>What {output} stands for in the name.</source>
        <translation>Ce que {output} représente dans le nom.</translation>
    </message>
    <message>
        <source>The file name: {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}; &quot;/&quot; makes folders.</source>
        <translation>Le nom du fichier : {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output} ; « / » crée des dossiers.</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>Nom d&apos;exemple</translation>
    </message>
    <message>
        <source>The name the first file in the list gets.</source>
        <translation>Le nom que reçoit le premier fichier de la liste.</translation>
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
        <translation>%1 fichier(s) sur %2 n&apos;ont pas pu être convertis.</translation>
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
        <source>%1 of %2 files were converted with warnings.</source>
        <translation>%1 fichiers sur %2 ont été convertis avec des avertissements.</translation>
    </message>
    <message>
        <source>%1 of %2 files were replaced by a later file of the batch.</source>
        <translation>%1 fichiers sur %2 ont été remplacés par un fichier ultérieur du lot.</translation>
    </message>
    <message>
        <source>The conversion could not be started.</source>
        <translation>La conversion n&apos;a pas pu démarrer.</translation>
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
        <translation>Non pour &amp;tout</translation>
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
        <translation>Le fichier existe déjà. L&apos;écraser ?</translation>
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
        <translation>Supprimer les métadonnées (EXIF, GPS, numéro de série de l&apos;appareil)</translation>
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
        <source>The output folder &quot;%1&quot; is too long to be kept: at most %2 bytes.</source>
        <translation>Le dossier de sortie « %1 » est trop long pour être conservé : %2 octets au plus.</translation>
    </message>
    <message>
        <source>(save by original format!!!)</source>
        <translation>(enregistrer au format d&apos;origine !!!)</translation>
    </message>
    <message>
        <source>(Files will be saved in original folder!!!)</source>
        <translation>(Les fichiers seront enregistrés dans le dossier d&apos;origine !!!)</translation>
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
        <source>No file manager is available to open the folder &quot;%1&quot;.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;est disponible pour ouvrir le dossier « %1 ».</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>Redimensionner et convertir par lots</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>Conver&amp;tir</translation>
    </message>
    <message>
        <source>&amp;Save Setting...</source>
        <translation>E&amp;nregistrer...</translation>
    </message>
    <message>
        <source>Load Sett&amp;ing...</source>
        <translation>&amp;Charger...</translation>
    </message>
    <message>
        <source>Optio&amp;ns...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>Per&amp;centage</source>
        <translation>Po&amp;urcentage</translation>
    </message>
    <message>
        <source>New &amp;Width</source>
        <translation>&amp;Largeur</translation>
    </message>
    <message>
        <source>New &amp;Height</source>
        <translation>&amp;Hauteur</translation>
    </message>
    <message>
        <source>Switch Width and Height to &amp;match long sides</source>
        <translation>&amp;Inverser largeur et hauteur selon le côté le plus long</translation>
    </message>
    <message>
        <source>Pr&amp;eserve Aspect Ratio</source>
        <translation>&amp;Garder les proportions</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t resize when original size is less then the new one</source>
        <translation>Ne pas redimensionner si l&apos;original est plus petit &amp;que la nouvelle taille</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>A&amp;jouter...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Output Pa&amp;th:</source>
        <translation>&amp;Dossier :</translation>
    </message>
    <message>
        <source>Output &amp;Format:</source>
        <translation>&amp;Format de sortie :</translation>
    </message>
    <message>
        <source>&amp;Keep original date/time attributes</source>
        <translation>Con&amp;server la date et l&apos;heure d&apos;origine</translation>
    </message>
    <message>
        <source>Ask before &amp;overwrite</source>
        <translation>Demander avant d&apos;&amp;écraser</translation>
    </message>
    <message>
        <source>Resi&amp;ze</source>
        <translation>Redi&amp;m.</translation>
    </message>
    <message>
        <source>In Pi&amp;xels</source>
        <translation>En pi&amp;xels</translation>
    </message>
    <message>
        <source>In Percenta&amp;ge</source>
        <translation>&amp;En pourcentage</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Within width and height</source>
        <translation>Dans la largeur et la hauteur</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Longest edge</source>
        <translation>Côté le plus long</translation>
    </message>
    <message>
        <source>Shortest edge</source>
        <translation>Côté le plus court</translation>
    </message>
    <message>
        <source>Fill width and height, crop</source>
        <translation>Remplir largeur et hauteur, recadrer</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Format and size</source>
        <translation>Format et taille</translation>
    </message>
    <message>
        <source>Original format</source>
        <translation>Format d&apos;origine</translation>
    </message>
    <message>
        <source>Keep &amp;aspect ratio</source>
        <translation>Conser&amp;ver les proportions</translation>
    </message>
    <message>
        <source>Match lon&amp;g sides</source>
        <translation>Faire correspondre les côtés &amp;longs</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t enlarge</source>
        <translation>Ne pas a&amp;grandir</translation>
    </message>
    <message>
        <source>Subject (attention)</source>
        <translation>Sujet (attention)</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>Pi&amp;xels:</source>
        <translation>&amp;Pixels :</translation>
    </message>
    <message>
        <source>P&amp;ercentage:</source>
        <translation>Po&amp;urcentage :</translation>
    </message>
    <message>
        <source>&amp;Crop:</source>
        <translation>&amp;Recadrage :</translation>
    </message>
    <message>
        <source>Quality and file</source>
        <translation>Qualité et fichier</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>&amp;Progressive JPEG</source>
        <translation>JPEG progress&amp;if</translation>
    </message>
    <message>
        <source>Ne&amp;ver larger than the original</source>
        <translation>&amp;Jamais plus gros que l&apos;original</translation>
    </message>
    <message>
        <source>&amp;Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>Supprimer les &amp;métadonnées (EXIF, GPS, n° de série de l&apos;appareil)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualité :</translation>
    </message>
    <message>
        <source>Size &amp;target:</source>
        <translation>Taille &amp;cible :</translation>
    </message>
    <message>
        <source>S&amp;harpen:</source>
        <translation>&amp;Netteté :</translation>
    </message>
    <message>
        <source>Chr&amp;oma:</source>
        <translation>C&amp;hroma :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>Li&amp;bellé :</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>Nom &amp;du fichier :</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemple :</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Add p&amp;reset</source>
        <translation>Ajouter un &amp;préréglage</translation>
    </message>
    <message>
        <source>&amp;Save as preset...</source>
        <translation>&amp;Enregistrer comme préréglage...</translation>
    </message>
    <message>
        <source>Main window: %1</source>
        <translation>Fenêtre principale : %1</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Enregistrer comme préréglage</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nom du préréglage :</translation>
    </message>
    <message>
        <source>A preset needs a name of one line, at most 200 bytes.</source>
        <translation>Un préréglage doit avoir un nom d&apos;une ligne, de 200 octets au plus.</translation>
    </message>
    <message>
        <source>There are already %1 presets of your own.</source>
        <translation>Il existe déjà %1 préréglages personnels.</translation>
    </message>
    <message>
        <source>original format</source>
        <translation>format d&apos;origine</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>taille d&apos;origine</translation>
    </message>
    <message>
        <source>at most %1 KB</source>
        <translation>au plus %1 Ko</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>top</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>haut droite</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>bas droite</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>bas gauche</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>haut gauche</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>sujet</translation>
    </message>
    <message>
        <source>longest edge %1</source>
        <translation>côté le plus long %1</translation>
    </message>
    <message>
        <source>shortest edge %1</source>
        <translation>côté le plus court %1</translation>
    </message>
    <message>
        <source>fill %1, %2</source>
        <translation>remplir %1, %2</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>qualité %1</translation>
    </message>
    <message>
        <source>Outputs per file: %1</source>
        <translation>Sorties par fichier : %1</translation>
    </message>
    <message>
        <source>%1 of %2 outputs could not be made.</source>
        <translation>%1 sorties sur %2 n&apos;ont pas pu être créées.</translation>
    </message>
    <message>
        <source>%1 of %2 outputs were made with warnings.</source>
        <translation>%1 sorties sur %2 ont été créées avec des avertissements.</translation>
    </message>
</context>
</TS>
