/*
 * Holds the page's style sheet and script as raw strings, in which backslashes reach the browser
 * untouched. Both are tied to the markup by class names, ids and data attributes, so renaming one
 * means changing the writers, the styles and the script together. On loading, the script makes the
 * tables of class ord sortable, shows the filter box and listens for sections that open and for
 * printing. A planet's figures become tables when one of its sections first opens, or all at once
 * before printing, and the print rules then lay those tables out.
 */
#include "writers/web/style.h"

namespace keldran::writers::web {

// The hidden rule needs its !important: the print rules give .planeta a grid display, which would
// otherwise bring back planets that the filter has hidden. The print block stands last because
// rules of equal weight are decided by order, as with .graf, whose width limit goes from 640px to
// 100%. With content-visibility the browser can skip drawing planets off the screen, and the
// intrinsic size, 340px for a planet, holds their place until they are drawn. The narrow-screen
// rules for chart texts likewise must follow the plain .graf rules they override.
const std::string_view kWebStyle = R"css(
:root{--fondo:#f3f5f8;--tinta:#1c2431;--suave:#5d6778;--linea:#dde2ea;--azul:#1f3f73;--rojo:#b3261e}
*{box-sizing:border-box}
[hidden]{display:none!important}
body{margin:0;font:14px/1.45 system-ui,"Segoe UI",Roboto,Helvetica,Arial,sans-serif;color:var(--tinta);background:var(--fondo)}
header{background:linear-gradient(90deg,#1f3f73,#2d5a9e);color:#fff;padding:18px 28px}
header h1{margin:0;font-size:22px;font-weight:650}
header p{margin:4px 0 0;opacity:.9}
nav{padding:8px 28px;background:#fff;border-bottom:1px solid var(--linea);font-size:13px;display:flex;flex-wrap:wrap;gap:4px 14px;align-items:center}
nav a{color:var(--azul);text-decoration:none}
#filtro{margin-left:auto;min-width:0;width:20em;max-width:100%;font:inherit;padding:3px 6px}
main{padding:4px 20px 40px}
section{background:#fff;border:1px solid var(--linea);border-radius:8px;padding:14px 16px;margin:16px 0;min-width:0}
h2{font-size:17px;margin:0 0 10px;color:var(--azul)}
h3{font-size:15px;margin:8px 0 6px}
h3 small{font-weight:400;color:var(--suave);margin-left:8px}
.cuenta{display:inline-block;font-size:12px;font-weight:600;color:#fff;background:var(--rojo);border-radius:9px;padding:0 7px;margin-left:8px}
.nota{color:var(--suave);font-size:12px;margin:4px 0}
.avisos,.avisos-planeta{margin:2px 0 8px;padding-left:20px}
.avisos li,.avisos-planeta li{margin:2px 0}
.avisos-planeta{color:var(--rojo);font-size:13px}
.tot{display:grid;grid-template-columns:repeat(auto-fill,minmax(150px,1fr));gap:8px;margin:0}
.tot div{background:var(--fondo);border-radius:6px;padding:7px 10px}
.tot span{display:block;font-size:12px;color:var(--suave)}
.tot b{font-size:18px;font-weight:600;font-variant-numeric:tabular-nums}
.tot small{display:block;font-size:12px;font-weight:400;color:var(--suave)}
.desp{overflow-x:auto;max-width:100%}
#rutas>.desp,#otros>.desp{content-visibility:auto;contain-intrinsic-size:auto 400px}
.imperio{display:grid;grid-template-columns:minmax(0,1fr) minmax(0,640px);gap:12px 24px;align-items:start}
@media (max-width:1000px){.imperio{grid-template-columns:minmax(0,1fr)}}
table{border-collapse:collapse;font-size:13px;font-variant-numeric:tabular-nums;margin:4px 0 8px}
th,td{padding:3px 6px;border-bottom:1px solid var(--linea);white-space:nowrap;text-align:right}
thead th{background:#e9edf4;font-size:12px;font-weight:600;vertical-align:bottom;white-space:normal}
.resumen,.rutas{font-size:12px}
.resumen td,.resumen th{padding:3px 5px}
.t{text-align:left}
.av{color:var(--rojo);font-weight:600}
tbody tr:nth-child(even){background:#f8f9fb}
tbody tr:hover{background:#e8f0ff}
tfoot td{font-weight:600;border-top:2px solid var(--suave);background:#fff}
th button{font:inherit;color:inherit;background:none;border:0;padding:0;cursor:pointer;text-align:inherit}
th button:focus-visible{outline:2px solid var(--azul)}
th[aria-sort=ascending] button::after{content:" \25B2"}
th[aria-sort=descending] button::after{content:" \25BC"}
.planeta{border-top:1px solid var(--linea);padding-top:6px;margin-top:8px;content-visibility:auto;contain-intrinsic-size:auto 340px}
.vista{display:grid;grid-template-columns:minmax(0,640px) minmax(0,1fr);gap:0 24px;align-items:start}
@media (max-width:760px){.vista{grid-template-columns:minmax(0,1fr)}}
.clave{margin:0;display:grid;grid-template-columns:auto auto;gap:2px 14px;align-content:start;font-size:13px}
.clave dt{color:var(--suave)}
.clave dd{margin:0;text-align:right;font-variant-numeric:tabular-nums}
details{margin-top:6px}
summary{cursor:pointer;color:var(--azul);font-weight:600}
.grupos{display:flex;flex-wrap:wrap;gap:4px 22px;align-items:flex-start;max-width:100%;overflow-x:auto}
.fig th{text-align:left;font-weight:400;color:var(--suave);background:none}
.fig caption{text-align:left;font-weight:600;padding:2px 8px}
.graf{width:100%;max-width:640px;height:auto;display:block}
.graf text{font-size:11px;font-weight:400;fill:var(--suave);text-anchor:end}
.graf .et,.graf use{fill:var(--tinta);font-weight:600;font-size:12px;text-anchor:start}
.graf .tur,.graf .ley,.graf .sbt{text-anchor:start}
.leyenda span{font-weight:600;margin-right:10px}
.leyenda .tcol{color:#2d5a9e}.leyenda .tnat{color:#c8741a}.leyenda .tfcol{color:#7b4bb3}.leyenda .tfnat{color:#b3507a}
.graf .tur.fin,.graf .sbt.fin{text-anchor:end}
.graf polyline{fill:none;stroke-width:2;stroke-linejoin:round}
.graf .eje{stroke:var(--linea)}
.marco{position:absolute;width:0;height:0;overflow:hidden}

.col{stroke:#2d5a9e}.nat{stroke:#c8741a}.mc{stroke:#2f8f46}.fcol{stroke:#7b4bb3}.fnat{stroke:#b3507a}
.graf .tcol{fill:#2d5a9e}.graf .tnat{fill:#c8741a}.graf .tfcol{fill:#7b4bb3}.graf .tfnat{fill:#b3507a}
.graf .sb{stroke:var(--rojo);stroke-dasharray:4 3}
.prevision td[data-previsto]::before{content:attr(data-previsto) " \2192  ";color:var(--suave)}
.prevision td[data-ver]::before{content:attr(data-ver) " \2192  "}
.prevision .campo{color:var(--suave);text-align:left}
.graf .pas{fill:#eef1f6}.graf .past{text-anchor:start;font-style:italic}
.prev tr.pas td{color:var(--suave);font-style:italic}
.graf .sbt{fill:var(--rojo);font-weight:600}
/* A chart shrinks with a phone's width: its texts grow in its own units so
   that they still read at some 10 px. */
@media (max-width:600px){.graf text{font-size:19px}.graf .tur,.graf .past,.graf .sbt{font-size:15px}
.graf .et,.graf use{font-size:17px}}
@media (max-width:600px){header,nav{padding-left:12px;padding-right:12px}main{padding:4px 8px 24px}section{padding:10px}#filtro{margin-left:0;width:100%}}
@page{size:A4 portrait;margin:10mm}
@media print{
body{background:#fff;font-size:8pt}
table,.resumen,.rutas{font-size:6.5pt}
th,td,.resumen td,.resumen th{padding:0 2px}
a{color:inherit;text-decoration:none}
.tot{grid-template-columns:repeat(6,1fr);gap:3px}
.tot div{padding:2px 4px}
.tot b{font-size:10pt}
.imperio{grid-template-columns:1fr 1fr}
header{background:none;color:#000;padding:0 0 4px;border-bottom:2px solid #000}
header h1{font-size:14pt}
nav{display:none}
main{padding:0}
section{border:none;border-radius:0;padding:0;margin:6px 0}
h2{font-size:11pt;margin:0 0 4px}
h3{font-size:9pt;margin:4px 0 2px}
.desp,.grupos{overflow:visible}
thead th{background:#eee;font-size:6.5pt}
tbody tr:nth-child(even),tbody tr:hover{background:none}
.graf{max-width:100%}
.grupos{gap:0 10px}
summary{color:#000}
/* Two planets to a page: the chart beside the forecast table, the full
   figures under them (the key figures are among them, so they show only
   where no script built the full ones), nothing split. */
.planeta{break-inside:avoid-page;margin-top:3px;padding-top:3px;display:grid;
grid-template-columns:minmax(0,2fr) minmax(0,3fr);column-gap:10px;align-items:start}
.planeta>h3{grid-area:1/1/2/-1}
.planeta>.vista{grid-area:2/1/3/2;display:block}
.planeta>.prevision{grid-area:2/2/3/3}
.planeta>.avisos-planeta{grid-area:3/1/4/-1;margin:2px 0;font-size:7pt}
.planeta>.completas{grid-area:4/1/5/-1}
.planeta:has(.completas>:not(summary)) .clave,.planeta summary{display:none}
.planeta details{margin-top:0}
.planeta .fig{font-size:6pt;line-height:1.1}
.planeta .fig caption{padding:0 2px;font-size:6.5pt}
.planeta .prev,.planeta .prev thead th{font-size:5.5pt;line-height:1.1}
.planeta .prev th,.planeta .prev td{padding:0 1px}
}
)css";

// kWebScriptHash is computed from this text, so any edit, even a blank, needs a new hash or the
// browser refuses the script. Sorting prefers data-value; otherwise "1.234,5" is read as 1234.5.
// Cells without a value stay last in both directions, and a third click restores the first order
// through orden. figure adds points from five digits on: 1234 stays, 12345 becomes "12.345". In
// build, k advances past empty figures too, which keeps labels and values paired, and the built
// flag stops a second run. The toggle event does not bubble, hence the capturing listener on the
// document.
const std::string_view kWebScript = R"js(
(function(){
function el(tag,cls,text){var e=document.createElement(tag);if(cls)e.className=cls;if(text!=null)e.textContent=text;return e;}
function cells(row,tag,texts){texts.forEach(function(t){row.appendChild(el(tag,null,t));});}
function key(c){
if(!c)return null;
var v=c.hasAttribute('data-value'),s=v?c.getAttribute('data-value'):c.textContent.trim();
if(c.classList.contains('t'))return s===''||s==='-'?null:s;
if(!v)s=s.replace(/\./g,'').replace(',','.');
if(s==='')return null;
var n=Number(s);return isNaN(n)?null:n;}
function figure(n){var s=String(Math.abs(n));if(s.length>=5)s=s.replace(/\B(?=(\d{3})+$)/g,'.');return (n<0?'-':'')+s;}
/* Of the forecast's figures only the natives' can be missing: the first
   says so, the others beside it a dash. */
function forecastFigure(v,c){return v!==null?figure(v):c===labels.n?'sin nativos':'\u2013';}
function shown(v){return typeof v==='number'?figure(v):v;}
function compare(a,b){return typeof a==='number'&&typeof b==='number'?a-b:String(a).localeCompare(String(b),'es');}
function sortable(t){
var body=t.tBodies[0],heads=t.tHead.rows[0].cells;
Array.prototype.forEach.call(body.rows,function(r,i){r.orden=i;});
t.classList.add('activa');
Array.prototype.forEach.call(heads,function(th,i){
var b=el('button');b.type='button';while(th.firstChild)b.appendChild(th.firstChild);th.appendChild(b);
b.addEventListener('click',function(){
var now=th.getAttribute('aria-sort'),next=now===null?'ascending':now==='ascending'?'descending':null;
Array.prototype.forEach.call(heads,function(h){h.removeAttribute('aria-sort');});
if(next)th.setAttribute('aria-sort',next);
Array.prototype.map.call(body.rows,function(r){return [key(r.cells[i]),r];}).sort(function(x,y){
var a=x[0],c=y[0],d=0;
if(next&&(a===null)!==(c===null))return a===null?1:-1;
if(next&&a!==null)d=compare(a,c)*(next==='descending'?-1:1);
return d||x[1].orden-y[1].orden;}).forEach(function(p){body.appendChild(p[1]);});
});});}
var labels=JSON.parse(document.getElementById('etiquetas')?document.getElementById('etiquetas').textContent:'{}');
function build(a){
if(!a||a.built)return;a.built=true;
var d=JSON.parse(a.querySelector('script.datos').textContent),f=d.f,k=0,g=el('div','grupos'),q=el('div','desp');
a.querySelector('details.completas').appendChild(g);a.querySelector('details.prevision').appendChild(q);
labels.g.forEach(function(group){
var t=el('table','fig'),n=0;t.appendChild(el('caption',null,group[0]));
group[1].forEach(function(label){var v=f[k++];if(v===''){return;}var r=t.insertRow();cells(r,'th',[label]);cells(r,'td',[shown(v)]);n++;});
if(n)g.appendChild(t);});
var m=labels.m,t=el('table','fig'),r;t.appendChild(el('caption',null,m[0]));
r=t.insertRow();cells(r,'th',['']);cells(r,'th',m[1]);
m[2].forEach(function(name){r=t.insertRow();cells(r,'th',[name]);cells(r,'td',f.slice(k,k+m[1].length).map(shown));k+=m[1].length;});
var w=el('div','desp');w.appendChild(t);g.appendChild(w);
var p=el('table','ord prev');cells(p.createTHead().insertRow(),'th',labels.p);
var b=p.createTBody();d.t.forEach(function(turn,i){var r=b.insertRow();if(i<(d.p||0))r.className='pas';cells(r,'td',turn.map(forecastFigure));});
q.appendChild(p);sortable(p);}
document.addEventListener('toggle',function(e){var d=e.target;if(d.open&&d.closest)build(d.closest('article.planeta'));},true);
document.querySelectorAll('table.ord').forEach(sortable);
function match(id,name,q){return id===q||name.toLowerCase().indexOf(q)>=0;}
var box=document.getElementById('filtro');box.hidden=false;
box.addEventListener('input',function(){
var q=box.value.trim().toLowerCase();
document.querySelectorAll('tr[data-planeta]').forEach(function(r){var n=r.querySelector('[data-col=nombre]');r.hidden=q!==''&&!match(r.getAttribute('data-planeta'),n?n.textContent:'',q);});
/* A section's heading is "214 Kalaudia": its name follows "p214"'s length. */
document.querySelectorAll('article.planeta').forEach(function(a){a.hidden=q!==''&&!match(a.id.slice(1),a.querySelector('.nom').textContent.slice(a.id.length),q);});});
var titled=null;document.querySelectorAll('table.resumen').forEach(function(t){var h=t.tHead.rows[0].cells;
if(!titled&&h[2].title)titled=h;else if(titled&&!h[2].title&&h.length===titled.length)
[].forEach.call(h,function(c,i){if(titled[i].title)c.title=titled[i].title;});});
addEventListener('beforeprint',function(){document.querySelectorAll('article.planeta').forEach(build);document.querySelectorAll('details').forEach(function(d){d.open=true;});});
})();
)js";

}  // namespace keldran::writers::web
