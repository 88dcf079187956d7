#!/usr/bin/python3
"""Writes this folder's files again with the libraries named in README.md
(Debian 12: python3-reportlab python3-docx python3-openpyxl python3-odf).
ReportLab's invariant mode keeps the PDFs the same from run to run."""
from reportlab.lib.pagesizes import A4
from reportlab.lib.pdfencrypt import StandardEncryption
from reportlab.pdfgen import canvas
import docx
import openpyxl
from odf.opendocument import OpenDocumentText
from odf.text import P


def invoice_pdf(name, enc=None, text=True):
    c = canvas.Canvas(name, pagesize=A4, encrypt=enc, invariant=1)
    if text:
        c.setFont("Helvetica", 12)
        c.drawString(72, 770, "Rechnung Nr. RE-2024-117")
        c.drawString(72, 750, "Steuernummer 143/592/40178")
        c.drawString(72, 730, "Betrag: 1.234,56 EUR, fällig am 31.01.2025")
        c.showPage()
        c.drawString(72, 770, "Seite zwei: Lieferschein LS-88017")
    else:
        # A scan: drawn marks only, no text layer.
        c.setFillGray(0.2)
        for y in range(100, 700, 12):
            c.rect(72, y, 400, 6, fill=1, stroke=0)
    c.save()


invoice_pdf("invoice.pdf")
invoice_pdf("scan.pdf", text=False)
invoice_pdf("protected.pdf", enc=StandardEncryption("secret-user", "secret-owner", canPrint=0))

d = docx.Document()
d.add_heading("Vertrag", 0)
d.add_paragraph("Vertragsnummer VN-55120-B zwischen den Parteien.")
t = d.add_table(rows=1, cols=2)
t.rows[0].cells[0].text = "Kundennummer"
t.rows[0].cells[1].text = "KD-903311"
d.save("contract.docx")

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Positionen"
ws.append(["Artikel", "Menge", "Preis"])
ws.append(["Schrauben", 400, 12.5])
ws.append(["Bestellnummer", 7781234, None])
wb.save("order.xlsx")

doc = OpenDocumentText()
doc.text.addElement(P(text="Lieferschein Nummer LS-40512 für Anna Berger"))
doc.text.addElement(P(text="Grüße aus München"))
doc.save("delivery.odt")
