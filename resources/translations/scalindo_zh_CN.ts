<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>用法：scalindo [选项]... [文件]...
打开 Scalindo 窗口，并将图像 文件... 加入列表（文件夹会加入其中的图像）。

  -h, --help     显示此帮助并退出
  -v, --version  显示版本并退出

也接受 Qt 自身的选项（-platform、-style 等）。
在终端中转换请使用 scalindo-batch：参见 scalindo-batch --help。
</translation>
    </message>
    <message>
        <source>scalindo: unknown option &apos;%1&apos;
Try &apos;scalindo --help&apos;.
</source>
        <translation>scalindo：未知选项“%1”
请尝试“scalindo --help”。
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Vandrel Scalindo...</source>
        <translation>关于 Vandrel Scalindo(&amp;A)...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>All Supported files/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</source>
        <translation>所有支持的文件/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)/JPEG XL Format (*.jxl)/HEIC Format (*.heic)//</source>
        <translation>JPEG 格式 (*.jpg)/BMP 格式 (*.bmp)/GIF 格式 (*.gif)/JPEG 2000 格式 (*.jp2)/TIFF 格式 (*.tif)/PNG 格式 (*.png)/ICON 格式 (*.ico)/WebP 格式 (*.webp)/AVIF 格式 (*.avif)/JPEG XL 格式 (*.jxl)/HEIC 格式 (*.heic)//</translation>
    </message>
    <message>
        <source>Select Output Folder:</source>
        <translation>选择输出文件夹：</translation>
    </message>
    <message>
        <source>The image files you selected is empty.</source>
        <translation>所选图像文件列表为空。</translation>
    </message>
    <message>
        <source>New Width must be greater than 0.</source>
        <translation>新宽度必须大于 0。</translation>
    </message>
    <message>
        <source>New Percentage must be greater than 0.</source>
        <translation>新百分比必须大于 0。</translation>
    </message>
    <message>
        <source>Output folder has not been specified.</source>
        <translation>未指定输出文件夹。</translation>
    </message>
    <message>
        <source>New Height must be greater than 0.</source>
        <translation>新高度必须大于 0。</translation>
    </message>
    <message>
        <source>Output folder &quot;%s&quot; does NOT exist.<byte value="xd"/>
<byte value="xd"/>
Do you want to create it?</source>
        <translation>输出文件夹“%s”不存在。<byte value="xd"/>
<byte value="xd"/>
是否创建？</translation>
    </message>
    <message>
        <source>Failed to create the folder &quot;%s&quot;.</source>
        <translation>无法创建文件夹“%s”。</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>BSX 文件 (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file &quot;%s&quot;.</source>
        <translation>无法保存文件“%s”。</translation>
    </message>
    <message>
        <source>Can NOT load the file &quot;%s&quot;.</source>
        <translation>无法加载文件“%s”。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>This will replace 1 original picture. Replace it?</source>
        <translation>这将替换 1 张原始图片。是否替换？</translation>
    </message>
    <message>
        <source>This will replace %s original pictures. Replace them?</source>
        <translation>这将替换 %s 张原始图片。是否替换？</translation>
    </message>
    <message>
        <source>%1 converted, %2 with warnings, %3 skipped, %4 failed, %5 not started</source>
        <translation>已转换 %1，有警告 %2，已跳过 %3，失败 %4，未开始 %5</translation>
    </message>
    <message>
        <source>The conversion has finished.</source>
        <translation>转换已完成。</translation>
    </message>
    <message>
        <source>The conversion was stopped.</source>
        <translation>转换已停止。</translation>
    </message>
    <message>
        <source>These files are not pictures and were not added:</source>
        <translation>以下文件不是图片，未添加：</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>输出格式</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Size in pixels</source>
        <translation>以像素为单位的尺寸</translation>
    </message>
    <message>
        <source>Size in percent</source>
        <translation>以百分比表示的尺寸</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>新宽度</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>新高度</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>The pictures to convert. Drop files or folders here; Delete removes the selected ones; a click on a column title sorts the list.</source>
        <translation>要转换的图片。将文件或文件夹拖放到此处；按 Delete 删除所选项；单击列标题可排序列表。</translation>
    </message>
    <message>
        <source>Choose pictures to add to the list.</source>
        <translation>选择要添加到列表的图片。</translation>
    </message>
    <message>
        <source>Remove the selected pictures from the list.</source>
        <translation>从列表中移除所选图片。</translation>
    </message>
    <message>
        <source>Remove every picture from the list.</source>
        <translation>从列表中移除所有图片。</translation>
    </message>
    <message>
        <source>Show a small picture of the selected file.</source>
        <translation>显示所选文件的缩略图。</translation>
    </message>
    <message>
        <source>A small picture of the selected file.</source>
        <translation>所选文件的缩略图。</translation>
    </message>
    <message>
        <source>Give each converted picture the date and time of its original.</source>
        <translation>让每张转换后的图片保留原图的日期和时间。</translation>
    </message>
    <message>
        <source>Ask before a converted picture replaces an existing file.</source>
        <translation>在转换后的图片替换已有文件之前询问。</translation>
    </message>
    <message>
        <source>Convert to the format chosen beside it; when off, each picture keeps its own format.</source>
        <translation>转换为旁边所选的格式；关闭时，每张图片保留其原有格式。</translation>
    </message>
    <message>
        <source>The format of the converted pictures.</source>
        <translation>转换后图片的格式。</translation>
    </message>
    <message>
        <source>Save into the folder chosen beside it; when off, each picture is saved beside its original.</source>
        <translation>保存到旁边所选的文件夹；关闭时，每张图片保存在其原图旁边。</translation>
    </message>
    <message>
        <source>The folder the converted pictures go to. A name without a slash is a folder beside the first picture.</source>
        <translation>转换后图片存放的文件夹。不含斜杠的名称表示第一张图片旁边的文件夹。</translation>
    </message>
    <message>
        <source>Choose the output folder.</source>
        <translation>选择输出文件夹。</translation>
    </message>
    <message>
        <source>Change the size of the pictures.</source>
        <translation>更改图片的尺寸。</translation>
    </message>
    <message>
        <source>Give the new size in pixels.</source>
        <translation>以像素指定新尺寸。</translation>
    </message>
    <message>
        <source>Give the new size as a percentage of the original.</source>
        <translation>以原图的百分比指定新尺寸。</translation>
    </message>
    <message>
        <source>The new width and height in pixels, and how pictures fit them.</source>
        <translation>以像素表示的新宽度和高度，以及图片如何适应它们。</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>以原图百分比表示的新尺寸。</translation>
    </message>
    <message>
        <source>The largest width in pixels. The arrow keys step it.</source>
        <translation>最大宽度（像素）。方向键可逐步调整。</translation>
    </message>
    <message>
        <source>The largest height in pixels. The arrow keys step it.</source>
        <translation>最大高度（像素）。方向键可逐步调整。</translation>
    </message>
    <message>
        <source>Swap width and height for pictures whose long side is the other one.</source>
        <translation>对长边方向相反的图片交换宽度和高度。</translation>
    </message>
    <message>
        <source>Keep the proportions of each picture.</source>
        <translation>保持每张图片的比例。</translation>
    </message>
    <message>
        <source>Leave pictures that are already smaller than the new size as they are.</source>
        <translation>已小于新尺寸的图片保持不变。</translation>
    </message>
    <message>
        <source>The new size in percent of the original: 50 halves each side. The arrow keys step it.</source>
        <translation>以原图百分比表示的新尺寸：50 表示每边减半。方向键可逐步调整。</translation>
    </message>
    <message>
        <source>Step the value up or down.</source>
        <translation>逐步增大或减小数值。</translation>
    </message>
    <message>
        <source>About the program.</source>
        <translation>关于本程序。</translation>
    </message>
    <message>
        <source>Save the current options to a settings file.</source>
        <translation>将当前选项保存到设置文件。</translation>
    </message>
    <message>
        <source>Load the options from a settings file.</source>
        <translation>从设置文件加载选项。</translation>
    </message>
    <message>
        <source>More options: quality, metadata, background colour and existing files.</source>
        <translation>更多选项：质量、元数据、背景颜色和已有文件。</translation>
    </message>
    <message>
        <source>Convert every picture in the list with these options.</source>
        <translation>用这些选项转换列表中的每张图片。</translation>
    </message>
    <message>
        <source>Open the output folder.</source>
        <translation>打开输出文件夹。</translation>
    </message>
    <message>
        <source>Stop the conversion; once it has ended, close this window.</source>
        <translation>停止转换；转换结束后，关闭此窗口。</translation>
    </message>
    <message>
        <source>List the files that failed or were converted with warnings.</source>
        <translation>列出失败或带警告转换的文件。</translation>
    </message>
    <message>
        <source>How many of the files are done.</source>
        <translation>已完成的文件数。</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>The outputs made of each file, in order. The first is the main window&apos;s own settings.</source>
        <translation>每个文件生成的输出（按顺序）。第一个是主窗口自身的设置。</translation>
    </message>
    <message>
        <source>Add an output made of each file as well.</source>
        <translation>再添加一个由每个文件生成的输出。</translation>
    </message>
    <message>
        <source>Change the selected output.</source>
        <translation>更改所选输出。</translation>
    </message>
    <message>
        <source>Remove the selected output.</source>
        <translation>删除所选输出。</translation>
    </message>
    <message>
        <source>Add a named output: the shipped ones, then your own.</source>
        <translation>添加命名的输出：先是自带的，然后是您自己的。</translation>
    </message>
    <message>
        <source>Keep the selected output as a preset of your own.</source>
        <translation>将所选输出保存为您自己的预设。</translation>
    </message>
    <message>
        <source>How many files each picture in the list gives.</source>
        <translation>列表中每张图片生成的文件数。</translation>
    </message>
    <message>
        <source>How the size is found: a box or a percentage as in the main window, an edge&apos;s length, or a fill cropped to exactly the width and height.</source>
        <translation>尺寸的确定方式：与主窗口相同的框或百分比、某条边的长度，或填满后精确裁剪为宽和高。</translation>
    </message>
    <message>
        <source>Which part of the picture a fill keeps: the centre, an edge, a corner or the subject.</source>
        <translation>填满时保留图片的哪一部分：中心、边、角或主体。</translation>
    </message>
    <message>
        <source>The largest file wanted: the highest quality that fits is chosen.</source>
        <translation>期望的最大文件：选择能满足的最高质量。</translation>
    </message>
    <message>
        <source>A light sharpening after the picture is made smaller.</source>
        <translation>图片缩小后的轻度锐化。</translation>
    </message>
    <message>
        <source>Keep the original file when the new one, of the same size and format, would be larger.</source>
        <translation>当相同尺寸和格式的新文件会更大时，保留原始文件。</translation>
    </message>
    <message>
        <source>What {output} stands for in the name.</source>
        <translation>名称中 {output} 代表的内容。</translation>
    </message>
    <message>
        <source>The file name: {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}; &quot;/&quot; makes folders.</source>
        <translation>文件名：{name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}；“/”会创建文件夹。</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>示例名称</translation>
    </message>
    <message>
        <source>The name the first file in the list gets.</source>
        <translation>列表中第一个文件得到的名称。</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>1. Select Image Files</source>
        <translation>1. 选择图像文件</translation>
    </message>
    <message>
        <source>2. Output Options</source>
        <translation>2. 输出选项</translation>
    </message>
    <message>
        <source>3. Convert Options</source>
        <translation>3. 转换选项</translation>
    </message>
    <message>
        <source>FINISH !</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>About Vandrel Scalindo</source>
        <translation>关于 Vandrel Scalindo</translation>
    </message>
    <message>
        <source>Vandrel Scalindo Version %1</source>
        <translation>Vandrel Scalindo 版本 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be converted.</source>
        <translation>%2 个文件中有 %1 个无法转换。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>详细信息(&amp;D)...</translation>
    </message>
    <message>
        <source>%1 of %2 files were converted with warnings.</source>
        <translation>%2 个文件中有 %1 个在转换时出现警告。</translation>
    </message>
    <message>
        <source>%1 of %2 files were replaced by a later file of the batch.</source>
        <translation>%2 个文件中有 %1 个被批处理中后面的文件替换。</translation>
    </message>
    <message>
        <source>The conversion could not be started.</source>
        <translation>无法开始转换。</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>N&amp;oToAll</source>
        <translation>全部否(&amp;O)</translation>
    </message>
    <message>
        <source>Y&amp;esToAll</source>
        <translation>全部是(&amp;E)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>The file already exists, overwrite?</source>
        <translation>文件已存在，是否覆盖？</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>添加编号</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>删除元数据（EXIF、GPS、相机序列号）</translation>
    </message>
    <message>
        <source>Convert colours to sRGB</source>
        <translation>将颜色转换为 sRGB</translation>
    </message>
    <message>
        <source>JPEG/WebP/AVIF quality:</source>
        <translation>JPEG/WebP/AVIF 质量：</translation>
    </message>
    <message>
        <source>Background for transparency:</source>
        <translation>透明部分的背景：</translation>
    </message>
    <message>
        <source>When a file exists:</source>
        <translation>文件已存在时：</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; is too long to be kept: at most %2 bytes.</source>
        <translation>输出文件夹“%1”太长，无法保存：最多 %2 字节。</translation>
    </message>
    <message>
        <source>(save by original format!!!)</source>
        <translation>（按原格式保存！！！）</translation>
    </message>
    <message>
        <source>(Files will be saved in original folder!!!)</source>
        <translation>（文件将保存在原文件夹中！！！）</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>许可证：</translation>
    </message>
    <message>
        <source>Proprietary: all rights reserved by the Scalindo developers.</source>
        <translation>专有：Scalindo 开发者保留所有权利。</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>库：</translation>
    </message>
    <message>
        <source>No file manager is available to open the folder &quot;%1&quot;.</source>
        <translation>没有可用的文件管理器来打开文件夹“%1”。</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>批量图像缩放与格式转换</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>转换(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Save Setting...</source>
        <translation>保存设置(&amp;S)...</translation>
    </message>
    <message>
        <source>Load Sett&amp;ing...</source>
        <translation>加载设置(&amp;I)...</translation>
    </message>
    <message>
        <source>Optio&amp;ns...</source>
        <translation>选项(&amp;N)...</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>关于(&amp;U)</translation>
    </message>
    <message>
        <source>Per&amp;centage</source>
        <translation>百分比(&amp;C)</translation>
    </message>
    <message>
        <source>New &amp;Width</source>
        <translation>宽度(&amp;W)</translation>
    </message>
    <message>
        <source>New &amp;Height</source>
        <translation>高度(&amp;H)</translation>
    </message>
    <message>
        <source>Switch Width and Height to &amp;match long sides</source>
        <translation>按长边交换宽度和高度(&amp;M)</translation>
    </message>
    <message>
        <source>Pr&amp;eserve Aspect Ratio</source>
        <translation>保持纵横比(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t resize when original size is less then the new one</source>
        <translation>原始尺寸小于新尺寸时不调整(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>添加文件(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>预览(&amp;P)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>清空(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Output Pa&amp;th:</source>
        <translation>输出路径(&amp;T)：</translation>
    </message>
    <message>
        <source>Output &amp;Format:</source>
        <translation>输出格式(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Keep original date/time attributes</source>
        <translation>保留原始日期/时间(&amp;K)</translation>
    </message>
    <message>
        <source>Ask before &amp;overwrite</source>
        <translation>覆盖前询问(&amp;O)</translation>
    </message>
    <message>
        <source>Resi&amp;ze</source>
        <translation>缩放(&amp;Z)</translation>
    </message>
    <message>
        <source>In Pi&amp;xels</source>
        <translation>按像素(&amp;X)</translation>
    </message>
    <message>
        <source>In Percenta&amp;ge</source>
        <translation>按百分比(&amp;G)</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>原始尺寸</translation>
    </message>
    <message>
        <source>Within width and height</source>
        <translation>不超过宽和高</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Longest edge</source>
        <translation>最长边</translation>
    </message>
    <message>
        <source>Shortest edge</source>
        <translation>最短边</translation>
    </message>
    <message>
        <source>Fill width and height, crop</source>
        <translation>填满宽和高并裁剪</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Format and size</source>
        <translation>格式和尺寸</translation>
    </message>
    <message>
        <source>Original format</source>
        <translation>原始格式</translation>
    </message>
    <message>
        <source>Keep &amp;aspect ratio</source>
        <translation>保持宽高比(&amp;A)</translation>
    </message>
    <message>
        <source>Match lon&amp;g sides</source>
        <translation>匹配长边(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t enlarge</source>
        <translation>不放大(&amp;D)</translation>
    </message>
    <message>
        <source>Subject (attention)</source>
        <translation>主体（关注区域）</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>格式(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>尺寸(&amp;S):</translation>
    </message>
    <message>
        <source>Pi&amp;xels:</source>
        <translation>像素(&amp;X):</translation>
    </message>
    <message>
        <source>P&amp;ercentage:</source>
        <translation>百分比(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Crop:</source>
        <translation>裁剪(&amp;C):</translation>
    </message>
    <message>
        <source>Quality and file</source>
        <translation>质量和文件</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>&amp;Progressive JPEG</source>
        <translation>渐进式 JPEG(&amp;P)</translation>
    </message>
    <message>
        <source>Ne&amp;ver larger than the original</source>
        <translation>绝不大于原始文件(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>删除元数据(&amp;R)（EXIF、GPS、相机序列号）</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>质量(&amp;Q):</translation>
    </message>
    <message>
        <source>Size &amp;target:</source>
        <translation>目标大小(&amp;T):</translation>
    </message>
    <message>
        <source>S&amp;harpen:</source>
        <translation>锐化(&amp;H):</translation>
    </message>
    <message>
        <source>Chr&amp;oma:</source>
        <translation>色度(&amp;O):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>标签(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N):</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>示例:</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>删除(&amp;M)</translation>
    </message>
    <message>
        <source>Add p&amp;reset</source>
        <translation>添加预设(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save as preset...</source>
        <translation>另存为预设(&amp;S)...</translation>
    </message>
    <message>
        <source>Main window: %1</source>
        <translation>主窗口：%1</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>另存为预设</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>预设名称:</translation>
    </message>
    <message>
        <source>A preset needs a name of one line, at most 200 bytes.</source>
        <translation>预设需要一个单行、最多 200 字节的名称。</translation>
    </message>
    <message>
        <source>There are already %1 presets of your own.</source>
        <translation>您已有 %1 个自己的预设。</translation>
    </message>
    <message>
        <source>original format</source>
        <translation>原始格式</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>原始尺寸</translation>
    </message>
    <message>
        <source>at most %1 KB</source>
        <translation>最多 %1 KB</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>中心</translation>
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
        <translation>主体</translation>
    </message>
    <message>
        <source>longest edge %1</source>
        <translation>最长边 %1</translation>
    </message>
    <message>
        <source>shortest edge %1</source>
        <translation>最短边 %1</translation>
    </message>
    <message>
        <source>fill %1, %2</source>
        <translation>填满 %1，%2</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>质量 %1</translation>
    </message>
    <message>
        <source>Outputs per file: %1</source>
        <translation>每个文件的输出：%1</translation>
    </message>
    <message>
        <source>%1 of %2 outputs could not be made.</source>
        <translation>%2 个输出中有 %1 个无法生成。</translation>
    </message>
    <message>
        <source>%1 of %2 outputs were made with warnings.</source>
        <translation>%2 个输出中有 %1 个在生成时出现警告。</translation>
    </message>
</context>
</TS>
