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

Qt&apos;s own options (-platform, -style, ...) are accepted too.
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
        <source>scalindo: unknown option &apos;%1&apos;
Try &apos;scalindo --help&apos;.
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
        <source>All Supported files/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</source>
        <translation>Wszystkie obsługiwane pliki/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)/JPEG XL Format (*.jxl)/HEIC Format (*.heic)//</source>
        <translation>Format JPEG (*.jpg)/Format BMP (*.bmp)/Format GIF (*.gif)/Format JPEG 2000 (*.jp2)/Format TIFF (*.tif)/Format PNG (*.png)/Format ICON (*.ico)/Format WebP (*.webp)/Format AVIF (*.avif)/Format JPEG XL (*.jxl)/Format HEIC (*.heic)//</translation>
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
        <source>Output folder &quot;%s&quot; does NOT exist.<byte value="xd"/>
<byte value="xd"/>
Do you want to create it?</source>
        <translation>Folder docelowy „%s” NIE istnieje.<byte value="xd"/>
<byte value="xd"/>
Czy go utworzyć?</translation>
    </message>
    <message>
        <source>Failed to create the folder &quot;%s&quot;.</source>
        <translation>Nie udało się utworzyć folderu „%s”.</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>Plik BSX (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file &quot;%s&quot;.</source>
        <translation>NIE można zapisać pliku „%s”.</translation>
    </message>
    <message>
        <source>Can NOT load the file &quot;%s&quot;.</source>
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
    <message>
        <source>This will replace 1 original picture. Replace it?</source>
        <translation>Zostanie zastąpiony 1 oryginalny obraz. Zastąpić go?</translation>
    </message>
    <message>
        <source>This will replace %s original pictures. Replace them?</source>
        <translation>Liczba oryginalnych obrazów do zastąpienia: %s. Zastąpić je?</translation>
    </message>
    <message>
        <source>%1 converted, %2 with warnings, %3 skipped, %4 failed, %5 not started</source>
        <translation>Przekonwertowane: %1, z ostrzeżeniami: %2, pominięte: %3, nieudane: %4, nierozpoczęte: %5</translation>
    </message>
    <message>
        <source>The conversion has finished.</source>
        <translation>Konwersja została zakończona.</translation>
    </message>
    <message>
        <source>The conversion was stopped.</source>
        <translation>Konwersja została przerwana.</translation>
    </message>
    <message>
        <source>These files are not pictures and were not added:</source>
        <translation>Te pliki nie są obrazami i nie zostały dodane:</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Pliki obrazów</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format wyjścia</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Folder docelowy</translation>
    </message>
    <message>
        <source>Size in pixels</source>
        <translation>Rozmiar w pikselach</translation>
    </message>
    <message>
        <source>Size in percent</source>
        <translation>Rozmiar w procentach</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Nowa szerokość</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Nowa wysokość</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>The pictures to convert. Drop files or folders here; Delete removes the selected ones; a click on a column title sorts the list.</source>
        <translation>Obrazy do konwersji. Upuść tu pliki lub foldery; Delete usuwa zaznaczone; kliknięcie tytułu kolumny sortuje listę.</translation>
    </message>
    <message>
        <source>Choose pictures to add to the list.</source>
        <translation>Wybierz obrazy do dodania do listy.</translation>
    </message>
    <message>
        <source>Remove the selected pictures from the list.</source>
        <translation>Usuń zaznaczone obrazy z listy.</translation>
    </message>
    <message>
        <source>Remove every picture from the list.</source>
        <translation>Usuń wszystkie obrazy z listy.</translation>
    </message>
    <message>
        <source>Show a small picture of the selected file.</source>
        <translation>Pokaż miniaturę zaznaczonego pliku.</translation>
    </message>
    <message>
        <source>A small picture of the selected file.</source>
        <translation>Miniatura zaznaczonego pliku.</translation>
    </message>
    <message>
        <source>Give each converted picture the date and time of its original.</source>
        <translation>Nadaj każdemu przekonwertowanemu obrazowi datę i godzinę oryginału.</translation>
    </message>
    <message>
        <source>Ask before a converted picture replaces an existing file.</source>
        <translation>Pytaj, zanim przekonwertowany obraz zastąpi istniejący plik.</translation>
    </message>
    <message>
        <source>Convert to the format chosen beside it; when off, each picture keeps its own format.</source>
        <translation>Konwertuj do formatu wybranego obok; gdy wyłączone, każdy obraz zachowuje swój format.</translation>
    </message>
    <message>
        <source>The format of the converted pictures.</source>
        <translation>Format przekonwertowanych obrazów.</translation>
    </message>
    <message>
        <source>Save into the folder chosen beside it; when off, each picture is saved beside its original.</source>
        <translation>Zapisuj do folderu wybranego obok; gdy wyłączone, każdy obraz jest zapisywany obok oryginału.</translation>
    </message>
    <message>
        <source>The folder the converted pictures go to. A name without a slash is a folder beside the first picture.</source>
        <translation>Folder, do którego trafiają przekonwertowane obrazy. Nazwa bez ukośnika to folder obok pierwszego obrazu.</translation>
    </message>
    <message>
        <source>Choose the output folder.</source>
        <translation>Wybierz folder docelowy.</translation>
    </message>
    <message>
        <source>Change the size of the pictures.</source>
        <translation>Zmień rozmiar obrazów.</translation>
    </message>
    <message>
        <source>Give the new size in pixels.</source>
        <translation>Podaj nowy rozmiar w pikselach.</translation>
    </message>
    <message>
        <source>Give the new size as a percentage of the original.</source>
        <translation>Podaj nowy rozmiar jako procent oryginału.</translation>
    </message>
    <message>
        <source>The new width and height in pixels, and how pictures fit them.</source>
        <translation>Nowa szerokość i wysokość w pikselach oraz sposób dopasowania do nich obrazów.</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>Nowy rozmiar jako procent oryginału.</translation>
    </message>
    <message>
        <source>The largest width in pixels. The arrow keys step it.</source>
        <translation>Największa szerokość w pikselach. Klawisze strzałek zmieniają ją skokowo.</translation>
    </message>
    <message>
        <source>The largest height in pixels. The arrow keys step it.</source>
        <translation>Największa wysokość w pikselach. Klawisze strzałek zmieniają ją skokowo.</translation>
    </message>
    <message>
        <source>Swap width and height for pictures whose long side is the other one.</source>
        <translation>Zamień szerokość i wysokość dla obrazów, których dłuższy bok jest tym drugim.</translation>
    </message>
    <message>
        <source>Keep the proportions of each picture.</source>
        <translation>Zachowaj proporcje każdego obrazu.</translation>
    </message>
    <message>
        <source>Leave pictures that are already smaller than the new size as they are.</source>
        <translation>Pozostaw bez zmian obrazy mniejsze od nowego rozmiaru.</translation>
    </message>
    <message>
        <source>The new size in percent of the original: 50 halves each side. The arrow keys step it.</source>
        <translation>Nowy rozmiar w procentach oryginału: 50 zmniejsza każdy bok o połowę. Klawisze strzałek zmieniają go skokowo.</translation>
    </message>
    <message>
        <source>Step the value up or down.</source>
        <translation>Zwiększ lub zmniejsz wartość o krok.</translation>
    </message>
    <message>
        <source>About the program.</source>
        <translation>Informacje o programie.</translation>
    </message>
    <message>
        <source>Save the current options to a settings file.</source>
        <translation>Zapisz bieżące opcje w pliku ustawień.</translation>
    </message>
    <message>
        <source>Load the options from a settings file.</source>
        <translation>Wczytaj opcje z pliku ustawień.</translation>
    </message>
    <message>
        <source>More options: quality, metadata, background colour and existing files.</source>
        <translation>Więcej opcji: jakość, metadane, kolor tła i istniejące pliki.</translation>
    </message>
    <message>
        <source>Convert every picture in the list with these options.</source>
        <translation>Konwertuj wszystkie obrazy z listy z tymi opcjami.</translation>
    </message>
    <message>
        <source>Open the output folder.</source>
        <translation>Otwórz folder docelowy.</translation>
    </message>
    <message>
        <source>Stop the conversion; once it has ended, close this window.</source>
        <translation>Przerwij konwersję; gdy się zakończy, zamknij to okno.</translation>
    </message>
    <message>
        <source>List the files that failed or were converted with warnings.</source>
        <translation>Pokaż pliki, których nie udało się przekonwertować lub które przekonwertowano z ostrzeżeniami.</translation>
    </message>
    <message>
        <source>How many of the files are done.</source>
        <translation>Ile plików jest już gotowych.</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Wyjścia</translation>
    </message>
    <message>
        <source>The outputs made of each file, in order. The first is the main window&apos;s own settings.</source>
        <translation>Wyjścia tworzone z każdego pliku, po kolei. Pierwsze to ustawienia okna głównego.</translation>
    </message>
    <message>
        <source>Add an output made of each file as well.</source>
        <translation>Dodaj kolejne wyjście tworzone z każdego pliku.</translation>
    </message>
    <message>
        <source>Change the selected output.</source>
        <translation>Zmień zaznaczone wyjście.</translation>
    </message>
    <message>
        <source>Remove the selected output.</source>
        <translation>Usuń zaznaczone wyjście.</translation>
    </message>
    <message>
        <source>Add a named output: the shipped ones, then your own.</source>
        <translation>Dodaj nazwane wyjście: najpierw dostarczone, potem własne.</translation>
    </message>
    <message>
        <source>Keep the selected output as a preset of your own.</source>
        <translation>Zachowaj zaznaczone wyjście jako własne ustawienie wstępne.</translation>
    </message>
    <message>
        <source>How many files each picture in the list gives.</source>
        <translation>Ile plików daje każdy obraz z listy.</translation>
    </message>
    <message>
        <source>How the size is found: a box or a percentage as in the main window, an edge&apos;s length, or a fill cropped to exactly the width and height.</source>
        <translation>Jak ustalany jest rozmiar: ramka lub procent jak w oknie głównym, długość boku albo wypełnienie przycięte dokładnie do szerokości i wysokości.</translation>
    </message>
    <message>
        <source>Which part of the picture a fill keeps: the centre, an edge, a corner or the subject.</source>
        <translation>Którą część obrazu zachowuje wypełnienie: środek, krawędź, róg lub motyw.</translation>
    </message>
    <message>
        <source>The largest file wanted: the highest quality that fits is chosen.</source>
        <translation>Największy żądany plik: wybierana jest najwyższa jakość, która się mieści.</translation>
    </message>
    <message>
        <source>A light sharpening after the picture is made smaller.</source>
        <translation>Lekkie wyostrzenie po zmniejszeniu obrazu.</translation>
    </message>
    <message>
        <source>Keep the original file when the new one, of the same size and format, would be larger.</source>
        <translation>Zachowaj oryginalny plik, gdy nowy, o tym samym rozmiarze i formacie, byłby większy.</translation>
    </message>
    <message>
        <source>What {output} stands for in the name.</source>
        <translation>Co oznacza {output} w nazwie.</translation>
    </message>
    <message>
        <source>The file name: {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}; &quot;/&quot; makes folders.</source>
        <translation>Nazwa pliku: {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}; „/” tworzy foldery.</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>Przykładowa nazwa</translation>
    </message>
    <message>
        <source>The name the first file in the list gets.</source>
        <translation>Nazwa, którą otrzyma pierwszy plik z listy.</translation>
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
        <source>%1 of %2 files were converted with warnings.</source>
        <translation>Przekonwertowano z ostrzeżeniami plików: %1 z %2.</translation>
    </message>
    <message>
        <source>%1 of %2 files were replaced by a later file of the batch.</source>
        <translation>Zastąpione przez późniejszy plik wsadu: %1 z %2.</translation>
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
        <translation>Tak dla &amp;wszystkich</translation>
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
        <source>The output folder &quot;%1&quot; is too long to be kept: at most %2 bytes.</source>
        <translation>Folder docelowy „%1” jest za długi, by go zachować: najwyżej %2 bajtów.</translation>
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
        <source>No file manager is available to open the folder &quot;%1&quot;.</source>
        <translation>Brak menedżera plików, który mógłby otworzyć folder „%1”.</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>Wsadowa zmiana rozmiaru i konwersja</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>&amp;Konwertuj</translation>
    </message>
    <message>
        <source>&amp;Save Setting...</source>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <source>Load Sett&amp;ing...</source>
        <translation>Wczyta&amp;j...</translation>
    </message>
    <message>
        <source>Optio&amp;ns...</source>
        <translation>&amp;Opcje...</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Per&amp;centage</source>
        <translation>Pro&amp;cent</translation>
    </message>
    <message>
        <source>New &amp;Width</source>
        <translation>&amp;Szerokość</translation>
    </message>
    <message>
        <source>New &amp;Height</source>
        <translation>&amp;Wysokość</translation>
    </message>
    <message>
        <source>Switch Width and Height to &amp;match long sides</source>
        <translation>Zamień szerokość i wysokość wg dłuższego &amp;boku</translation>
    </message>
    <message>
        <source>Pr&amp;eserve Aspect Ratio</source>
        <translation>Zac&amp;howaj proporcje</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t resize when original size is less then the new one</source>
        <translation>&amp;Nie zmieniaj, gdy oryginał jest mniejszy od nowego rozmiaru</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Dodaj pliki...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Podg&amp;ląd</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>W&amp;yczyść</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Prz&amp;eglądaj...</translation>
    </message>
    <message>
        <source>Output Pa&amp;th:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <source>Output &amp;Format:</source>
        <translation>For&amp;mat wyjścia:</translation>
    </message>
    <message>
        <source>&amp;Keep original date/time attributes</source>
        <translation>Zachowaj oryginalną datę i &amp;godzinę</translation>
    </message>
    <message>
        <source>Ask before &amp;overwrite</source>
        <translation>Py&amp;taj przed zastąpieniem</translation>
    </message>
    <message>
        <source>Resi&amp;ze</source>
        <translation>Sk&amp;aluj</translation>
    </message>
    <message>
        <source>In Pi&amp;xels</source>
        <translation>&amp;Piksele</translation>
    </message>
    <message>
        <source>In Percenta&amp;ge</source>
        <translation>P&amp;rocenty</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Oryginalny rozmiar</translation>
    </message>
    <message>
        <source>Within width and height</source>
        <translation>W granicach szerokości i wysokości</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Longest edge</source>
        <translation>Najdłuższy bok</translation>
    </message>
    <message>
        <source>Shortest edge</source>
        <translation>Najkrótszy bok</translation>
    </message>
    <message>
        <source>Fill width and height, crop</source>
        <translation>Wypełnij szerokość i wysokość, przytnij</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Format and size</source>
        <translation>Format i rozmiar</translation>
    </message>
    <message>
        <source>Original format</source>
        <translation>Oryginalny format</translation>
    </message>
    <message>
        <source>Keep &amp;aspect ratio</source>
        <translation>&amp;Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Match lon&amp;g sides</source>
        <translation>Dopasuj &amp;długie boki</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t enlarge</source>
        <translation>N&amp;ie powiększaj</translation>
    </message>
    <message>
        <source>Subject (attention)</source>
        <translation>Motyw (uwaga)</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Rozmiar:</translation>
    </message>
    <message>
        <source>Pi&amp;xels:</source>
        <translation>&amp;Piksele:</translation>
    </message>
    <message>
        <source>P&amp;ercentage:</source>
        <translation>Pr&amp;ocent:</translation>
    </message>
    <message>
        <source>&amp;Crop:</source>
        <translation>&amp;Kadrowanie:</translation>
    </message>
    <message>
        <source>Quality and file</source>
        <translation>Jakość i plik</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>&amp;Progressive JPEG</source>
        <translation>JPEG pro&amp;gresywny</translation>
    </message>
    <message>
        <source>Ne&amp;ver larger than the original</source>
        <translation>Nigdy więk&amp;szy niż oryginał</translation>
    </message>
    <message>
        <source>&amp;Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>&amp;Usuń metadane (EXIF, GPS, numer seryjny aparatu)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Jakość:</translation>
    </message>
    <message>
        <source>Size &amp;target:</source>
        <translation>Docelowy rozmi&amp;ar:</translation>
    </message>
    <message>
        <source>S&amp;harpen:</source>
        <translation>&amp;Wyostrzanie:</translation>
    </message>
    <message>
        <source>Chr&amp;oma:</source>
        <translation>&amp;Chrominancja:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Etykieta:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Przykład:</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Wyjścia</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Edytuj...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Add p&amp;reset</source>
        <translation>Dodaj ustawienie &amp;wstępne</translation>
    </message>
    <message>
        <source>&amp;Save as preset...</source>
        <translation>&amp;Zapisz jako ustawienie wstępne...</translation>
    </message>
    <message>
        <source>Main window: %1</source>
        <translation>Okno główne: %1</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Zapisz jako ustawienie wstępne</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nazwa ustawienia:</translation>
    </message>
    <message>
        <source>A preset needs a name of one line, at most 200 bytes.</source>
        <translation>Ustawienie wymaga jednowierszowej nazwy o długości najwyżej 200 bajtów.</translation>
    </message>
    <message>
        <source>There are already %1 presets of your own.</source>
        <translation>Istnieje już %1 własnych ustawień.</translation>
    </message>
    <message>
        <source>original format</source>
        <translation>oryginalny format</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>oryginalny rozmiar</translation>
    </message>
    <message>
        <source>at most %1 KB</source>
        <translation>najwyżej %1 KB</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>środek</translation>
    </message>
    <message>
        <source>top</source>
        <translation>góra</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>prawy górny róg</translation>
    </message>
    <message>
        <source>right</source>
        <translation>prawa</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>prawy dolny róg</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>dół</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>lewy dolny róg</translation>
    </message>
    <message>
        <source>left</source>
        <translation>lewa</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>lewy górny róg</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>motyw</translation>
    </message>
    <message>
        <source>longest edge %1</source>
        <translation>najdłuższy bok %1</translation>
    </message>
    <message>
        <source>shortest edge %1</source>
        <translation>najkrótszy bok %1</translation>
    </message>
    <message>
        <source>fill %1, %2</source>
        <translation>wypełnij %1, %2</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>jakość %1</translation>
    </message>
    <message>
        <source>Outputs per file: %1</source>
        <translation>Wyjść na plik: %1</translation>
    </message>
    <message>
        <source>%1 of %2 outputs could not be made.</source>
        <translation>Nie udało się utworzyć %1 z %2 wyjść.</translation>
    </message>
    <message>
        <source>%1 of %2 outputs were made with warnings.</source>
        <translation>%1 z %2 wyjść utworzono z ostrzeżeniami.</translation>
    </message>
</context>
</TS>
