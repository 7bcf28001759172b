-- A small believable host catalogue for the demo: suppliers, article groups, three
-- branches, the surcharge articles, RAI group mappings and some existing articles.
INSERT INTO Relaties (rel_InternRelatienr, rel_Naam) VALUES
  (1001, 'Van Dijk Autoparts B.V.'),
  (1002, 'Remmen Centrale Noord'),
  (1003, 'Accu & Licht Groothandel');
INSERT INTO RelLeveranciers (lev_Leveranciernr, lev_Relatienr) VALUES (17, 1001), (23, 1002), (31, 1003);
INSERT INTO Artikelgroepstam (artg_Artikelgroep, artg_Omschrijving) VALUES
  (10, 'Diversen'), (12, 'Remmen'), (14, 'Filters'), (16, 'Accu''s en laden'), (18, 'Verlichting'),
  (20, 'Olie en vloeistoffen'), (412, 'RAI remdelen'), (414, 'RAI filters');
INSERT INTO Bdrnaam (bdr_Filiaalnr, bdr_Naam) VALUES (1, 'Hoofdvestiging Zwolle'), (2, 'Filiaal Deventer'), (3, 'Filiaal Apeldoorn');
INSERT INTO RaiArtGroepLev (agl_Leverancier, agl_ArtgroepLev, agl_Artgroep) VALUES (17, 12, 412), (17, 14, 414), (23, 5, 412);
INSERT INTO artikelstam (art_artikelnr, art_verkort_artikelnr, art_Omschrijving, art_artikelgroep, art_Herkomst_Artikel, art_verkoopprijs) VALUES
  ('STATIEGELD', 'STATIEGELD', 'Statiegeld', 10, 'HAND', 0),
  ('VERWBIJDRAGE', 'VERWBIJDRAGE', 'Verwijderingsbijdrage', 10, 'HAND', 0),
  ('LOODTOESLAG', 'LOODTOESLAG', 'Loodtoeslag accu', 10, 'HAND', 0),
  ('VD-10007', 'VD10007', 'Bestaande omschrijving (blijft staan)', 14, 'XLSTXT', 9.95),
  ('VD-10014', 'VD10014', 'Accu 12V 60Ah oud', 16, 'XLSTXT', 89.00),
  ('VD-10021', 'VD10021', 'Gloeilamp H7 oud', 18, 'XLSTXT', 6.50),
  ('VD-10035', 'VD10035', 'Remblokset oud', 12, 'XLSTXT', 45.00);
INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev, arti_Inkoopprijs, arti_Inkoophandelskorting)
  SELECT art_internartikelnr, 17, art_artikelnr, 5.00, 10 FROM artikelstam WHERE art_artikelnr LIKE 'VD-%';
INSERT INTO artikelvrrdgeg (avr_Filiaalnr, avr_InternArtikelnr, avr_Voorraad, avr_Minimaal, avr_Maximaal)
  SELECT 1, art_internartikelnr, 12, 1, 6 FROM artikelstam WHERE art_artikelnr LIKE 'VD-%';
