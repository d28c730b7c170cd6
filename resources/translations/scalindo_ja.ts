<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>使い方: scalindo [オプション]... [ファイル]...
Scalindo のウィンドウを開き、画像 ファイル... を一覧に追加します (フォルダーを指定すると中の画像を追加します)。

  -h, --help     このヘルプを表示して終了する
  -v, --version  バージョンを表示して終了する

Qt 独自のオプション (-platform、-style など) も使用できます。
ターミナルからの変換には scalindo-batch を使います: scalindo-batch --help を参照。
</translation>
    </message>
    <message>
        <source>scalindo: unknown option &apos;%1&apos;
Try &apos;scalindo --help&apos;.
</source>
        <translation>scalindo: 不明なオプション &apos;%1&apos;
&apos;scalindo --help&apos; を参照してください。
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Vandrel Scalindo...</source>
        <translation>Vandrel Scalindo について(&amp;A)...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>All Supported files/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</source>
        <translation>サポートされるすべてのファイル/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)/JPEG XL Format (*.jxl)/HEIC Format (*.heic)//</source>
        <translation>JPEG 形式 (*.jpg)/BMP 形式 (*.bmp)/GIF 形式 (*.gif)/JPEG 2000 形式 (*.jp2)/TIFF 形式 (*.tif)/PNG 形式 (*.png)/ICON 形式 (*.ico)/WebP 形式 (*.webp)/AVIF 形式 (*.avif)/JPEG XL 形式 (*.jxl)/HEIC 形式 (*.heic)//</translation>
    </message>
    <message>
        <source>Select Output Folder:</source>
        <translation>出力フォルダーを選択:</translation>
    </message>
    <message>
        <source>The image files you selected is empty.</source>
        <translation>選択した画像ファイルの一覧が空です。</translation>
    </message>
    <message>
        <source>New Width must be greater than 0.</source>
        <translation>新しい幅は 0 より大きくしてください。</translation>
    </message>
    <message>
        <source>New Percentage must be greater than 0.</source>
        <translation>新しいパーセントは 0 より大きくしてください。</translation>
    </message>
    <message>
        <source>Output folder has not been specified.</source>
        <translation>出力フォルダーが指定されていません。</translation>
    </message>
    <message>
        <source>New Height must be greater than 0.</source>
        <translation>新しい高さは 0 より大きくしてください。</translation>
    </message>
    <message>
        <source>Output folder &quot;%s&quot; does NOT exist.<byte value="xd"/>
<byte value="xd"/>
Do you want to create it?</source>
        <translation>出力フォルダー「%s」は存在しません。<byte value="xd"/>
<byte value="xd"/>
作成しますか?</translation>
    </message>
    <message>
        <source>Failed to create the folder &quot;%s&quot;.</source>
        <translation>フォルダー「%s」を作成できませんでした。</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>BSX ファイル (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file &quot;%s&quot;.</source>
        <translation>ファイル「%s」を保存できません。</translation>
    </message>
    <message>
        <source>Can NOT load the file &quot;%s&quot;.</source>
        <translation>ファイル「%s」を読み込めません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>This will replace 1 original picture. Replace it?</source>
        <translation>元の画像 1 枚が置き換えられます。置き換えますか?</translation>
    </message>
    <message>
        <source>This will replace %s original pictures. Replace them?</source>
        <translation>元の画像 %s 枚が置き換えられます。置き換えますか?</translation>
    </message>
    <message>
        <source>%1 converted, %2 with warnings, %3 skipped, %4 failed, %5 not started</source>
        <translation>変換 %1、警告あり %2、スキップ %3、失敗 %4、未開始 %5</translation>
    </message>
    <message>
        <source>The conversion has finished.</source>
        <translation>変換が完了しました。</translation>
    </message>
    <message>
        <source>The conversion was stopped.</source>
        <translation>変換を中止しました。</translation>
    </message>
    <message>
        <source>These files are not pictures and were not added:</source>
        <translation>次のファイルは画像ではないため追加されませんでした:</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Size in pixels</source>
        <translation>ピクセル単位のサイズ</translation>
    </message>
    <message>
        <source>Size in percent</source>
        <translation>パーセント単位のサイズ</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>新しい幅</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>新しい高さ</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>The pictures to convert. Drop files or folders here; Delete removes the selected ones; a click on a column title sorts the list.</source>
        <translation>変換する画像。ファイルやフォルダーをここにドロップします。Delete キーで選択したものを削除し、列の見出しをクリックすると並べ替えます。</translation>
    </message>
    <message>
        <source>Choose pictures to add to the list.</source>
        <translation>リストに追加する画像を選びます。</translation>
    </message>
    <message>
        <source>Remove the selected pictures from the list.</source>
        <translation>選択した画像をリストから削除します。</translation>
    </message>
    <message>
        <source>Remove every picture from the list.</source>
        <translation>すべての画像をリストから削除します。</translation>
    </message>
    <message>
        <source>Show a small picture of the selected file.</source>
        <translation>選択したファイルの縮小画像を表示します。</translation>
    </message>
    <message>
        <source>A small picture of the selected file.</source>
        <translation>選択したファイルの縮小画像。</translation>
    </message>
    <message>
        <source>Give each converted picture the date and time of its original.</source>
        <translation>変換した画像に元の画像の日付と時刻を付けます。</translation>
    </message>
    <message>
        <source>Ask before a converted picture replaces an existing file.</source>
        <translation>変換した画像が既存のファイルを置き換える前に確認します。</translation>
    </message>
    <message>
        <source>Convert to the format chosen beside it; when off, each picture keeps its own format.</source>
        <translation>横で選んだ形式に変換します。オフのときは各画像が元の形式のままです。</translation>
    </message>
    <message>
        <source>The format of the converted pictures.</source>
        <translation>変換後の画像の形式。</translation>
    </message>
    <message>
        <source>Save into the folder chosen beside it; when off, each picture is saved beside its original.</source>
        <translation>横で選んだフォルダーに保存します。オフのときは各画像を元の画像と同じ場所に保存します。</translation>
    </message>
    <message>
        <source>The folder the converted pictures go to. A name without a slash is a folder beside the first picture.</source>
        <translation>変換した画像の保存先フォルダー。スラッシュを含まない名前は、最初の画像と同じ場所にあるフォルダーを指します。</translation>
    </message>
    <message>
        <source>Choose the output folder.</source>
        <translation>出力フォルダーを選びます。</translation>
    </message>
    <message>
        <source>Change the size of the pictures.</source>
        <translation>画像のサイズを変更します。</translation>
    </message>
    <message>
        <source>Give the new size in pixels.</source>
        <translation>新しいサイズをピクセルで指定します。</translation>
    </message>
    <message>
        <source>Give the new size as a percentage of the original.</source>
        <translation>新しいサイズを元のサイズに対するパーセントで指定します。</translation>
    </message>
    <message>
        <source>The new width and height in pixels, and how pictures fit them.</source>
        <translation>新しい幅と高さ (ピクセル) と、画像の合わせ方。</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>元のサイズに対するパーセントで表した新しいサイズ。</translation>
    </message>
    <message>
        <source>The largest width in pixels. The arrow keys step it.</source>
        <translation>最大の幅 (ピクセル)。矢印キーで増減します。</translation>
    </message>
    <message>
        <source>The largest height in pixels. The arrow keys step it.</source>
        <translation>最大の高さ (ピクセル)。矢印キーで増減します。</translation>
    </message>
    <message>
        <source>Swap width and height for pictures whose long side is the other one.</source>
        <translation>長辺が逆向きの画像では幅と高さを入れ替えます。</translation>
    </message>
    <message>
        <source>Keep the proportions of each picture.</source>
        <translation>各画像の縦横比を保ちます。</translation>
    </message>
    <message>
        <source>Leave pictures that are already smaller than the new size as they are.</source>
        <translation>新しいサイズより小さい画像はそのままにします。</translation>
    </message>
    <message>
        <source>The new size in percent of the original: 50 halves each side. The arrow keys step it.</source>
        <translation>元のサイズに対するパーセントで表した新しいサイズ。50 で各辺が半分になります。矢印キーで増減します。</translation>
    </message>
    <message>
        <source>Step the value up or down.</source>
        <translation>値を 1 段階増減します。</translation>
    </message>
    <message>
        <source>About the program.</source>
        <translation>このプログラムについて。</translation>
    </message>
    <message>
        <source>Save the current options to a settings file.</source>
        <translation>現在のオプションを設定ファイルに保存します。</translation>
    </message>
    <message>
        <source>Load the options from a settings file.</source>
        <translation>設定ファイルからオプションを読み込みます。</translation>
    </message>
    <message>
        <source>More options: quality, metadata, background colour and existing files.</source>
        <translation>その他のオプション: 品質、メタデータ、背景色、既存のファイル。</translation>
    </message>
    <message>
        <source>Convert every picture in the list with these options.</source>
        <translation>リスト内のすべての画像をこのオプションで変換します。</translation>
    </message>
    <message>
        <source>Open the output folder.</source>
        <translation>出力フォルダーを開きます。</translation>
    </message>
    <message>
        <source>Stop the conversion; once it has ended, close this window.</source>
        <translation>変換を中止します。終了後はこのウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>List the files that failed or were converted with warnings.</source>
        <translation>失敗したファイルや警告付きで変換されたファイルを一覧表示します。</translation>
    </message>
    <message>
        <source>How many of the files are done.</source>
        <translation>完了したファイルの数。</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>The outputs made of each file, in order. The first is the main window&apos;s own settings.</source>
        <translation>各ファイルから作られる出力（順番どおり）。最初の出力はメイン ウィンドウの設定です。</translation>
    </message>
    <message>
        <source>Add an output made of each file as well.</source>
        <translation>各ファイルから作る出力をもう 1 つ追加します。</translation>
    </message>
    <message>
        <source>Change the selected output.</source>
        <translation>選択した出力を変更します。</translation>
    </message>
    <message>
        <source>Remove the selected output.</source>
        <translation>選択した出力を削除します。</translation>
    </message>
    <message>
        <source>Add a named output: the shipped ones, then your own.</source>
        <translation>名前付きの出力を追加します（付属のもの、続いて独自のもの）。</translation>
    </message>
    <message>
        <source>Keep the selected output as a preset of your own.</source>
        <translation>選択した出力を独自のプリセットとして保存します。</translation>
    </message>
    <message>
        <source>How many files each picture in the list gives.</source>
        <translation>リストの各画像から作られるファイルの数。</translation>
    </message>
    <message>
        <source>How the size is found: a box or a percentage as in the main window, an edge&apos;s length, or a fill cropped to exactly the width and height.</source>
        <translation>サイズの決め方：メイン ウィンドウと同じ枠または割合、辺の長さ、または幅と高さちょうどに切り抜く塗りつぶし。</translation>
    </message>
    <message>
        <source>Which part of the picture a fill keeps: the centre, an edge, a corner or the subject.</source>
        <translation>塗りつぶしで残す部分：中央、辺、角、または被写体。</translation>
    </message>
    <message>
        <source>The largest file wanted: the highest quality that fits is chosen.</source>
        <translation>ファイルの最大サイズ：収まる最も高い品質が選ばれます。</translation>
    </message>
    <message>
        <source>A light sharpening after the picture is made smaller.</source>
        <translation>画像を縮小した後の軽いシャープ処理。</translation>
    </message>
    <message>
        <source>Keep the original file when the new one, of the same size and format, would be larger.</source>
        <translation>同じサイズと形式の新しいファイルの方が大きくなる場合は元のファイルを使います。</translation>
    </message>
    <message>
        <source>What {output} stands for in the name.</source>
        <translation>名前の中で {output} が表すもの。</translation>
    </message>
    <message>
        <source>The file name: {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}; &quot;/&quot; makes folders.</source>
        <translation>ファイル名：{name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}。「/」でフォルダーを作ります。</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>名前の例</translation>
    </message>
    <message>
        <source>The name the first file in the list gets.</source>
        <translation>リストの最初のファイルに付く名前。</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>1. Select Image Files</source>
        <translation>1. 画像ファイルを選択</translation>
    </message>
    <message>
        <source>2. Output Options</source>
        <translation>2. 出力オプション</translation>
    </message>
    <message>
        <source>3. Convert Options</source>
        <translation>3. 変換オプション</translation>
    </message>
    <message>
        <source>FINISH !</source>
        <translation>完了!</translation>
    </message>
    <message>
        <source>About Vandrel Scalindo</source>
        <translation>Vandrel Scalindo について</translation>
    </message>
    <message>
        <source>Vandrel Scalindo Version %1</source>
        <translation>Vandrel Scalindo バージョン %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be converted.</source>
        <translation>%2 個中 %1 個のファイルを変換できませんでした。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>詳細(&amp;D)...</translation>
    </message>
    <message>
        <source>%1 of %2 files were converted with warnings.</source>
        <translation>%2 個中 %1 個のファイルが警告付きで変換されました。</translation>
    </message>
    <message>
        <source>%1 of %2 files were replaced by a later file of the batch.</source>
        <translation>%2 個中 %1 個のファイルがバッチ内の後のファイルで置き換えられました。</translation>
    </message>
    <message>
        <source>The conversion could not be started.</source>
        <translation>変換を開始できませんでした。</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>停止しています...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>N&amp;oToAll</source>
        <translation>すべていいえ(&amp;O)</translation>
    </message>
    <message>
        <source>Y&amp;esToAll</source>
        <translation>すべてはい(&amp;E)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>The file already exists, overwrite?</source>
        <translation>ファイルは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>確認する</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>番号を付ける</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>メタデータを削除 (EXIF、GPS、カメラのシリアル番号)</translation>
    </message>
    <message>
        <source>Convert colours to sRGB</source>
        <translation>色を sRGB に変換</translation>
    </message>
    <message>
        <source>JPEG/WebP/AVIF quality:</source>
        <translation>JPEG/WebP/AVIF の品質:</translation>
    </message>
    <message>
        <source>Background for transparency:</source>
        <translation>透明部分の背景:</translation>
    </message>
    <message>
        <source>When a file exists:</source>
        <translation>ファイルが存在する場合:</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; is too long to be kept: at most %2 bytes.</source>
        <translation>出力フォルダー「%1」は長すぎて保存できません (最大 %2 バイト)。</translation>
    </message>
    <message>
        <source>(save by original format!!!)</source>
        <translation>(元の形式で保存!!!)</translation>
    </message>
    <message>
        <source>(Files will be saved in original folder!!!)</source>
        <translation>(ファイルは元のフォルダーに保存されます!!!)</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>ライセンス:</translation>
    </message>
    <message>
        <source>Proprietary: all rights reserved by the Scalindo developers.</source>
        <translation>プロプライエタリ: 著作権は Scalindo の開発者が保有します。</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>ライブラリ:</translation>
    </message>
    <message>
        <source>No file manager is available to open the folder &quot;%1&quot;.</source>
        <translation>フォルダー「%1」を開くファイル マネージャーがありません。</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>画像の一括サイズ変更・形式変換</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>変換(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Save Setting...</source>
        <translation>設定を保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Load Sett&amp;ing...</source>
        <translation>設定を読込(&amp;I)...</translation>
    </message>
    <message>
        <source>Optio&amp;ns...</source>
        <translation>オプション(&amp;N)...</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>情報(&amp;U)</translation>
    </message>
    <message>
        <source>Per&amp;centage</source>
        <translation>パーセント(&amp;C)</translation>
    </message>
    <message>
        <source>New &amp;Width</source>
        <translation>幅(&amp;W)</translation>
    </message>
    <message>
        <source>New &amp;Height</source>
        <translation>高さ(&amp;H)</translation>
    </message>
    <message>
        <source>Switch Width and Height to &amp;match long sides</source>
        <translation>長辺に合わせて幅と高さを入れ替える(&amp;M)</translation>
    </message>
    <message>
        <source>Pr&amp;eserve Aspect Ratio</source>
        <translation>縦横比を保持(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t resize when original size is less then the new one</source>
        <translation>元のサイズが新しいサイズより小さい場合は変更しない(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>ファイルを追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>プレビュー(&amp;P)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>クリア(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>Output Pa&amp;th:</source>
        <translation>出力先(&amp;T):</translation>
    </message>
    <message>
        <source>Output &amp;Format:</source>
        <translation>出力形式(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Keep original date/time attributes</source>
        <translation>元の日付と時刻を保持(&amp;K)</translation>
    </message>
    <message>
        <source>Ask before &amp;overwrite</source>
        <translation>上書きする前に確認(&amp;O)</translation>
    </message>
    <message>
        <source>Resi&amp;ze</source>
        <translation>拡縮(&amp;Z)</translation>
    </message>
    <message>
        <source>In Pi&amp;xels</source>
        <translation>ピクセル単位(&amp;X)</translation>
    </message>
    <message>
        <source>In Percenta&amp;ge</source>
        <translation>パーセント単位(&amp;G)</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Within width and height</source>
        <translation>幅と高さの範囲内</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>割合</translation>
    </message>
    <message>
        <source>Longest edge</source>
        <translation>長辺</translation>
    </message>
    <message>
        <source>Shortest edge</source>
        <translation>短辺</translation>
    </message>
    <message>
        <source>Fill width and height, crop</source>
        <translation>幅と高さを満たして切り抜く</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Format and size</source>
        <translation>形式とサイズ</translation>
    </message>
    <message>
        <source>Original format</source>
        <translation>元の形式</translation>
    </message>
    <message>
        <source>Keep &amp;aspect ratio</source>
        <translation>縦横比を保つ(&amp;A)</translation>
    </message>
    <message>
        <source>Match lon&amp;g sides</source>
        <translation>長辺を合わせる(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t enlarge</source>
        <translation>拡大しない(&amp;D)</translation>
    </message>
    <message>
        <source>Subject (attention)</source>
        <translation>被写体（注目領域）</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>形式(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>サイズ(&amp;S):</translation>
    </message>
    <message>
        <source>Pi&amp;xels:</source>
        <translation>ピクセル(&amp;X):</translation>
    </message>
    <message>
        <source>P&amp;ercentage:</source>
        <translation>割合(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Crop:</source>
        <translation>切り抜き(&amp;C):</translation>
    </message>
    <message>
        <source>Quality and file</source>
        <translation>品質とファイル</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>&amp;Progressive JPEG</source>
        <translation>プログレッシブ JPEG(&amp;P)</translation>
    </message>
    <message>
        <source>Ne&amp;ver larger than the original</source>
        <translation>元より大きくしない(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>メタデータを削除(&amp;R)（EXIF、GPS、カメラのシリアル番号）</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>品質(&amp;Q):</translation>
    </message>
    <message>
        <source>Size &amp;target:</source>
        <translation>目標サイズ(&amp;T):</translation>
    </message>
    <message>
        <source>S&amp;harpen:</source>
        <translation>シャープ(&amp;H):</translation>
    </message>
    <message>
        <source>Chr&amp;oma:</source>
        <translation>クロマ(&amp;O):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>ラベル(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>例:</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>編集(&amp;E)...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>削除(&amp;M)</translation>
    </message>
    <message>
        <source>Add p&amp;reset</source>
        <translation>プリセットを追加(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save as preset...</source>
        <translation>プリセットとして保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Main window: %1</source>
        <translation>メイン ウィンドウ: %1</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>プリセットとして保存</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>プリセット名:</translation>
    </message>
    <message>
        <source>A preset needs a name of one line, at most 200 bytes.</source>
        <translation>プリセットには 1 行で 200 バイト以内の名前が必要です。</translation>
    </message>
    <message>
        <source>There are already %1 presets of your own.</source>
        <translation>独自のプリセットはすでに %1 個あります。</translation>
    </message>
    <message>
        <source>original format</source>
        <translation>元の形式</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>at most %1 KB</source>
        <translation>最大 %1 KB</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>被写体</translation>
    </message>
    <message>
        <source>longest edge %1</source>
        <translation>長辺 %1</translation>
    </message>
    <message>
        <source>shortest edge %1</source>
        <translation>短辺 %1</translation>
    </message>
    <message>
        <source>fill %1, %2</source>
        <translation>塗りつぶし %1、%2</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>品質 %1</translation>
    </message>
    <message>
        <source>Outputs per file: %1</source>
        <translation>ファイルごとの出力: %1</translation>
    </message>
    <message>
        <source>%1 of %2 outputs could not be made.</source>
        <translation>%2 個の出力のうち %1 個を作成できませんでした。</translation>
    </message>
    <message>
        <source>%1 of %2 outputs were made with warnings.</source>
        <translation>%2 個の出力のうち %1 個は警告付きで作成されました。</translation>
    </message>
</context>
</TS>
