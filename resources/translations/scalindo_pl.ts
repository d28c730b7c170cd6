<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Użycie: scalindo [OPCJA]... [PLIK]...
Otwiera okno Scalindo z obrazami PLIK... na liście (folder dodaje obrazy, które zawiera).

  -h, --help     wyświetla tę pomoc i kończy działanie
  -v, --version  wyświetla wersję i kończy działanie

Akceptowane są też opcje samego Qt (-platform, -style, ...).
scalindo-batch konwertuje w terminalu: zob. scalindo-batch --help.
</translation>
    </message>
    <message>
        <source>scalindo: unknown option '%1'
Try 'scalindo --help'.
</source>
        <translation>scalindo: nieznana opcja „%1”
Więcej informacji: „scalindo --help”.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Vandrel Scalindo...</source>
        <translation>&amp;O programie Vandrel Scalindo...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atrybuty</translation>
    </message>
    <message>
        <source>All Supported files/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//</source>
        <translation>Wszystkie obsługiwane pliki/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)//</source>
        <translation>Format JPEG (*.jpg)/Format BMP (*.bmp)/Format GIF (*.gif)/Format JPEG 2000 (*.jp2)/Format TIFF (*.tif)/Format PNG (*.png)/Format ICON (*.ico)/Format WebP (*.webp)/Format AVIF (*.avif)//</translation>
    </message>
    <message>
        <source>Select Output Folder:</source>
        <translation>Wybierz folder docelowy:</translation>
    </message>
    <message>
        <source>The image files you selected is empty.</source>
        <translation>Lista wybranych plików obrazów jest pusta.</translation>
    </message>
    <message>
        <source>New Width must be greater than 0.</source>
        <translation>Nowa szerokość musi być większa od 0.</translation>
    </message>
    <message>
        <source>New Percentage must be greater than 0.</source>
        <translation>Nowy procent musi być większy od 0.</translation>
    </message>
    <message>
        <source>Output folder has not been specified.</source>
        <translation>Nie podano folderu docelowego.</translation>
    </message>
    <message>
        <source>New Height must be greater than 0.</source>
        <translation>Nowa wysokość musi być większa od 0.</translation>
    </message>
    <message>
        <source>Output folder "%s" does NOT exist.<byte value="xd" />
<byte value="xd" />
Do you want to create it?</source>
        <translation>Folder docelowy „%s” NIE istnieje.

Czy go utworzyć?</translation>
    </message>
    <message>
        <source>Failed to create the folder "%s".</source>
        <translation>Nie udało się utworzyć folderu „%s”.</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>Plik BSX (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file "%s".</source>
        <translation>NIE można zapisać pliku „%s”.</translation>
    </message>
    <message>
        <source>Can NOT load the file "%s".</source>
        <translation>NIE można wczytać pliku „%s”.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>1. Select Image Files</source>
        <translation>1. Wybierz pliki obrazów</translation>
    </message>
    <message>
        <source>2. Output Options</source>
        <translation>2. Opcje wyjścia</translation>
    </message>
    <message>
        <source>3. Convert Options</source>
        <translation>3. Opcje konwersji</translation>
    </message>
    <message>
        <source>FINISH !</source>
        <translation>KONIEC!</translation>
    </message>
    <message>
        <source>About Vandrel Scalindo</source>
        <translation>O programie Vandrel Scalindo</translation>
    </message>
    <message>
        <source>Vandrel Scalindo Version %1</source>
        <translation>Vandrel Scalindo wersja %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be converted.</source>
        <translation>Nie udało się przekonwertować %1 z %2 plików.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Szczegóły...</translation>
    </message>
    <message>
        <source>The conversion could not be started.</source>
        <translation>Nie udało się rozpocząć konwersji.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Zatrzymywanie...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Save Setting...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>Load Setting...</source>
        <translation>Wczytaj...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opcje...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>N&amp;oToAll</source>
        <translation>N&amp;ie dla wszystkich</translation>
    </message>
    <message>
        <source>Y&amp;esToAll</source>
        <translation>T&amp;ak dla wszystkich</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>The file already exists, overwrite?</source>
        <translation>Plik już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Switch Width and Height to match long sides</source>
        <translation>Zamień szerokość i wysokość wg dłuższego boku</translation>
    </message>
    <message>
        <source>Preserve Aspect Ratio</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Don't resize when original size is less then the new one</source>
        <translation>Nie zmieniaj, gdy oryginał jest mniejszy od nowego rozmiaru</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Dodaj pliki...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Pytaj</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>Dodaj numer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatyczna</translation>
    </message>
    <message>
        <source>Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>Usuń metadane (EXIF, GPS, numer seryjny aparatu)</translation>
    </message>
    <message>
        <source>Convert colours to sRGB</source>
        <translation>Konwertuj kolory do sRGB</translation>
    </message>
    <message>
        <source>JPEG/WebP/AVIF quality:</source>
        <translation>Jakość JPEG/WebP/AVIF:</translation>
    </message>
    <message>
        <source>Background for transparency:</source>
        <translation>Tło dla przezroczystości:</translation>
    </message>
    <message>
        <source>When a file exists:</source>
        <translation>Gdy plik istnieje:</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>The output folder "%1" is too long to be kept: at most %2 bytes.</source>
        <translation>Folder docelowy „%1” jest za długi, by go zachować: najwyżej %2 bajtów.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format wyjścia:</translation>
    </message>
    <message>
        <source>(save by original format!!!)</source>
        <translation>(zapis w oryginalnym formacie!!!)</translation>
    </message>
    <message>
        <source>(Files will be saved in original folder!!!)</source>
        <translation>(Pliki zostaną zapisane w oryginalnym folderze!!!)</translation>
    </message>
    <message>
        <source>Keep original date/time attributes</source>
        <translation>Zachowaj oryginalną datę i godzinę</translation>
    </message>
    <message>
        <source>Ask before overwrite</source>
        <translation>Pytaj przed zastąpieniem</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Skaluj</translation>
    </message>
    <message>
        <source>In Pixels</source>
        <translation>Piksele</translation>
    </message>
    <message>
        <source>In Percentage</source>
        <translation>Procenty</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licencja:</translation>
    </message>
    <message>
        <source>Proprietary: all rights reserved by the Scalindo developers.</source>
        <translation>Własnościowa: wszelkie prawa zastrzeżone przez twórców Scalindo.</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>Biblioteki:</translation>
    </message>
    <message>
        <source>No file manager is available to open the folder "%1".</source>
        <translation>Brak menedżera plików, który mógłby otworzyć folder „%1”.</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>Wsadowa zmiana rozmiaru i konwersja</translation>
    </message>
</context>
</TS>
